/*
 * TempCollection gives a test a fresh directory in which to write small files and subdirectories,
 * and removes it by its bytes when destroyed. FakeSteps builds an InstallEnvironment whose clock,
 * date and compose, save and desktop steps are fakes; each step appends a Call that captures the
 * watched record's currentImage, installDay and lastInstallTime at that moment.
 * environment(config) must be called before any step runs, since recording reads through watched.
 * Tests set clock, today and the fail flags, then read the result through installed() or count().
 */
#pragma once
// A temporary collection directory and fakes for the steps of an installation.

#include "wallpaper/Installer.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace pdtest {

class TempCollection {
public:
    // QTemporaryDir replaces the XXXXXX with characters that make the name unique.
    TempCollection() : dir_(QDir::tempPath() + QStringLiteral("/pd-wallpaper-XXXXXX")) {}
    // QTemporaryDir cannot remove names that do not decode; the bytes can.
    ~TempCollection()
    {
        // The error_code overload does not throw, so a failed removal cannot escape the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path(), ignored);
    }
    std::string path() const { return dir_.path().toStdString(); }
    // Opening the file for output truncates it, so writing an existing name replaces its content;
    // the full path is returned.
    std::string file(const std::string &name, const std::string &content = "x") const
    {
        const std::string p = path() + "/" + name;
        std::ofstream(p, std::ios::binary) << content;
        return p;
    }
    std::string directory(const std::string &name) const
    {
        const std::string p = path() + "/" + name;
        ::mkdir(p.c_str(), 0755);
        return p;
    }

private:
    QTemporaryDir dir_;
};

// Records each step of an installation and what the settings record held at that moment.
struct FakeSteps {
    struct Call {
        std::string step; // "compose", "save", "desktop"
        std::string argument;
        std::string currentImage;
        int installDay = 0;
        std::int32_t lastInstallTime = 0;
    };
    std::vector<Call> calls;
    std::int32_t clock = 1000;
    QDate today{2000, 11, 15};
    // Any picture path containing this text fails to compose, which covers bad.png, bad.jpg and
    // bad2.png; an empty value turns the failure off.
    std::string failCompose = "bad";   // pictures whose path contains this fail to compose
    bool failSave = false;
    bool failDesktop = false;
    // Set by environment(); record dereferences it, so the record must outlive every call made
    // through that environment.
    const ConfigRecord *watched = nullptr;
    QTemporaryDir dataDir;

    // Failed composes are included, because the call is recorded before the fake throws.
    std::vector<std::string> installed() const
    {
        std::vector<std::string> out;
        for (const auto &c : calls) {
            if (c.step == "compose")
                out.push_back(c.argument);
        }
        return out;
    }
    int count(const std::string &step) const
    {
        int n = 0;
        for (const auto &c : calls)
            n += c.step == step;
        return n;
    }

    InstallEnvironment environment(const ConfigRecord &config)
    {
        watched = &config;
        InstallEnvironment env;
        env.stretch = true;
        env.screen = QSize(64, 48);
        env.today = today;
        env.locale = QLocale(QLocale::English);
        // The lambdas capture this, so the environment must not outlive its FakeSteps.
        env.now = [this] { return clock; };
        env.wallpaperFile = dataDir.path().toStdString() + "/data/Pellucarion.bmp";
        // Returns a black image of the environment's screen size; the picture file is never read.
        env.compose = [this](const std::string &picture, const InstallEnvironment &e) {
            record("compose", picture);
            if (!failCompose.empty() && picture.find(failCompose) != std::string::npos)
                throw std::runtime_error("not a picture");
            QImage image(e.screen, QImage::Format_RGB32);
            image.fill(Qt::black);
            return image;
        };
        env.save = [this](const QImage &, const std::string &file) {
            record("save", file);
            if (failSave)
                throw std::runtime_error("disk full");
        };
        env.setDesktop = [this](const std::string &file) {
            record("desktop", file);
            if (failDesktop)
                throw std::runtime_error("no desktop");
        };
        return env;
    }

private:
    // Snapshots the watched record at the moment of the step, so tests can see what the record
    // held before and after each one.
    void record(const std::string &step, const std::string &argument)
    {
        calls.push_back({step, argument, watched->currentImage, watched->installDay, watched->lastInstallTime});
    }
};

} // namespace pdtest
