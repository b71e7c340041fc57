// Points XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_RUNTIME_DIR at a fresh directory before main()
// runs, so nothing a test writes (settings store, settings file, wallpaper) lands in the real
// home, and nothing reads the user's own settings.

#include <QByteArray>
#include <QtGlobal>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct TempXdg {
    std::string root;
    TempXdg()
    {
        char tmpl[] = "/tmp/pd-test-XXXXXX";
        if (!mkdtemp(tmpl))
            std::abort();
        root = tmpl;
        for (const char *sub : {"config", "data", "runtime"})
            std::filesystem::create_directories(root + "/" + sub);
        std::filesystem::permissions(root + "/runtime", std::filesystem::perms::owner_all);
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(root + "/config"));
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(root + "/data"));
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(root + "/runtime"));
    }
    ~TempXdg()
    {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

const TempXdg tempXdg;

} // namespace
