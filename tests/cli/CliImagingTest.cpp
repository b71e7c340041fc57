// The CLI's decode and resize subcommands, run as a user would.
#include "imaging/Decoder.h"
#include "imaging/Resize.h"

#include "ImagingTestSupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace imagingtest;

namespace {

struct CliRun {
    int status = -1;
    QByteArray out, err;
};

// Runs the built CLI at PD_CLI_PATH on the offscreen platform and waits at most 60 seconds; the
// result is read whether or not the wait succeeded.
CliRun cli(const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Qt warns on stderr without a private runtime directory; stderr is under test here.
    static QTemporaryDir runtime;
    // The directory is static, so every call in this test program shares it and it is removed only
    // when the program exits.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PD_CLI_PATH), args);
    p.waitForFinished(60000);
    // A process that crashed reports status -1 here instead of whatever exitCode() would give, so
    // a crash can never pass as status 0 or 1.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(), p.readAllStandardError()};
}

QString fixture(const char *name)
{
    return fixtureDir() + QLatin1Char('/') + QLatin1String(name);
}

} // namespace

TEST(CliImaging, DecodeWritesTheSameRgbaPixels)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.png"));
    // Three formats share one output path; each pass overwrites the file before it is decoded.
    for (const char *name : {"tga_32_alpha.tga", "pict_8_packbitsrect.pict", "bmp_16_565.bmp"}) {
        const CliRun r = cli({QStringLiteral("decode"), fixture(name), QStringLiteral("-o"), out});
        ASSERT_EQ(r.status, 0) << name << r.err.constData();
        EXPECT_TRUE(r.out.isEmpty());
        const Picture written = decodeFile(out.toStdString());
        // The reference is the same fixture decoded in-process by decodeFile, so the CLI must
        // match the library's own decoder rather than stored pixels.
        EXPECT_TRUE(samePixels(written, decodeFile(fixture(name).toStdString()))) << name;
    }
}

TEST(CliImaging, ResizeResamples)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("small.png"));
    const CliRun r = cli({QStringLiteral("resize"), fixture("png_rgba8.png"), QStringLiteral("5x40"), QStringLiteral("-o"), out});
    ASSERT_EQ(r.status, 0) << r.err.constData();
    // The expectation is resizeBilinear run in-process at the same 5x40, so the CLI's resize must
    // produce exactly the bilinear result.
    const Picture expected = resizeBilinear(decodeFile(fixture("png_rgba8.png").toStdString()), 5, 40);
    EXPECT_TRUE(samePixels(decodeFile(out.toStdString()), expected));
}

TEST(CliImaging, DecoderFailuresAreOneLineAndStatusOne)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("x.png"));
    const CliRun missing = cli({QStringLiteral("decode"), QStringLiteral("/nonexistent/p.jpg"), QStringLiteral("-o"), out});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "pellucarion-diri-cli: Opening /nonexistent/p.jpg failed: No such file or directory\n");
    // A shell script stands in as a file with no picture format, so the same error path is also
    // checked from the resize command.
    const CliRun text = cli({QStringLiteral("resize"), fixture("make_fixtures.sh"), QStringLiteral("4x4"), QStringLiteral("-o"), out});
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.err, "pellucarion-diri-cli: Unknown file type.\n");
    // Neither failed run may leave the output file behind.
    EXPECT_FALSE(QFile::exists(out));
}

// Usage errors and --help: CliDoorsTest.cpp.
