// The Calendar options window's calendars and agenda: each change is saved at once, redrawn in the
// preview and handed on for the wallpaper; the window stays usable by keyboard and by assistive
// tools. Offscreen, with a fixed day, so that the preview's calendar is always December 2026.
#include "AccessibleTree.h"
#include "app/FormCalendar.h"
#include "controls/SButton.h"
#include "dialogs/FormAddress.h"
#include "dialogs/FormSelDir.h"
#include "dialogs/HouseStyle.h"
#include "settings/Config.h"
#include "settings/Product.h"
#include "wallpaper/StandardEnvironment.h"

#include "TestSupport.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Two events in December 2026: a meeting on the 18th and a day out on the 21st.
const QByteArray calendarText = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
                                "BEGIN:VEVENT\r\nUID:meeting\r\nDTSTAMP:20261201T000000Z\r\n"
                                "DTSTART:20261218T090000\r\nDTEND:20261218T100000\r\nSUMMARY:Planning\r\nEND:VEVENT\r\n"
                                "BEGIN:VEVENT\r\nUID:out\r\nDTSTAMP:20261201T000000Z\r\n"
                                "DTSTART;VALUE=DATE:20261221\r\nSUMMARY:Day out\r\nEND:VEVENT\r\n"
                                "END:VCALENDAR\r\n";

QSettings store() { return QSettings(QString::fromUtf8(product::organization), QString::fromUtf8(product::name)); }

void click(QWidget *button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() / 2)); }

// Calls then() from the event loop (the modal dialog's own included) once the dialog of type T is
// the active modal window.
template <class T>
void whenModal(std::function<void(T *)> then)
{
    auto *watch = new QTimer;
    watch->setInterval(0);
    QObject::connect(watch, &QTimer::timeout, [watch, then = std::move(then)] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        watch->stop();
        watch->deleteLater();
        then(dialog);
    });
    watch->start();
}

// The pixels where two images differ, as one box; empty when they are the same.
QRect differences(const QImage &a, const QImage &b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// What the calendar covers in a preview of the plain backdrop: every pixel not the backdrop's.
QRect calendarBox(const QImage &preview)
{
    const QRgb backdrop = preview.pixel(0, preview.height() - 1);
    QRect box;
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x)
            if (preview.pixel(x, y) != backdrop)
                box |= QRect(x, y, 1, 1);
    return box;
}

class FormCalendarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Config = ConfigRecord{};
        QSettings s = store();
        s.clear();
        s.sync();
        ASSERT_TRUE(folder.isValid());
        calendar = folder.filePath(QStringLiteral("work.ics"));
        pdtest::writeFile(calendar, calendarText);
        open();
    }
    void open()
    {
        window = std::make_unique<TFormCalendar>(nullptr);
        window->onChange = [this](TFormCalendar::Redrawn done) {
            ++redraws;
            done(QString());
        };
        window->setPreview(std::string(), environment());
    }
    static InstallEnvironment environment()
    {
        InstallEnvironment env = standardInstallEnvironment(true, QSize(1280, 800));
        env.today = QDate(2026, 12, 17);
        env.now = [] { return std::int32_t(QDateTime(QDate(2026, 12, 17), QTime(8, 0)).toSecsSinceEpoch()); };
        env.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        return env;
    }
    QStringList savedSources() const { return store().value(QStringLiteral("EventSources")).toStringList(); }
    QWidget *row(const char *label) const
    {
        for (std::size_t i = 0; i < TFormCalendar::rows().size(); ++i)
            if (qstrcmp(TFormCalendar::rows()[i].label, label) == 0)
                return window->buttons.at(i);
        ADD_FAILURE() << "no row " << label;
        return nullptr;
    }

    QTemporaryDir folder;
    QString calendar;
    std::unique_ptr<TFormCalendar> window;
    int redraws = 0;
};

// A file chosen in the file dialog: saved, listed, its days marked in the preview, only inside the
// calendar, and the wallpaper redrawn. Remove brings back the plain calendar and the setting's
// absence.
TEST_F(FormCalendarTest, AFileAddedMarksItsDaysAndRemoveTakesThemAway)
{
    const QImage plain = window->preview();
    ASSERT_FALSE(plain.isNull());
    const QRect box = calendarBox(plain);
    ASSERT_TRUE(box.isValid());
    ASSERT_LT(box.width(), plain.width() / 2); // the calendar, not the whole preview

    whenModal<QFileDialog>([this](QFileDialog *dialog) {
        dialog->selectFile(calendar);
        static_cast<QDialog *>(dialog)->accept(); // as Open does
    });
    click(window->SButtonAddFile);

    EXPECT_EQ(savedSources(), QStringList{calendar});
    ASSERT_EQ(window->ListSources->count(), 1);
    EXPECT_EQ(window->ListSources->item(0)->text(), calendar);
    EXPECT_EQ(window->ListSources->currentRow(), 0);
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(window->LabelStatus->text().isEmpty()) << window->LabelStatus->text().toStdString();
    const QImage marked = window->preview();
    const QRect changed = differences(plain, marked);
    EXPECT_TRUE(changed.isValid()) << "the marks show";
    EXPECT_TRUE(box.contains(changed)) << "changed " << changed.x() << "," << changed.y() << " " << changed.width()
                                       << "x" << changed.height();

    // In the home folder: from "~/", saved as chosen.
    {
        const pdtest::ScopedEnv home{{"HOME", qPrintable(folder.path())}};
        open();
        EXPECT_EQ(window->ListSources->item(0)->text(), QStringLiteral("~/work.ics"));
        EXPECT_EQ(window->sources(), QStringList{calendar});
    }
    open();

    // Added again: there once.
    window->addSource(calendar);
    EXPECT_EQ(savedSources(), QStringList{calendar});
    EXPECT_EQ(redraws, 1);

    click(window->SButtonRemove);
    EXPECT_EQ(window->ListSources->count(), 0);
    EXPECT_FALSE(store().contains(QStringLiteral("EventSources")));
    EXPECT_EQ(window->preview(), plain);
    EXPECT_EQ(redraws, 2);
    // Nothing left to remove: nothing happens.
    click(window->SButtonRemove);
    EXPECT_EQ(redraws, 2);
}

// The program's folder dialog adds a folder of .ics files, one event a file.
TEST_F(FormCalendarTest, AFolderIsAddedThroughTheFolderDialog)
{
    QTemporaryDir sync;
    pdtest::writeFile(sync.filePath(QStringLiteral("a.ics")), calendarText);
    const QImage plain = window->preview();
    whenModal<TFormSelDir>([&](TFormSelDir *dialog) {
        dialog->DirectoryListBox1->setDirectory(sync.path());
        dialog->SButton1Click();
    });
    click(window->SButtonAddFolder);
    ASSERT_EQ(savedSources().size(), 1);
    EXPECT_EQ(QDir(savedSources().front()).canonicalPath(), QDir(sync.path()).canonicalPath());
    EXPECT_NE(window->preview(), plain);

    // Cancel adds nothing.
    whenModal<TFormSelDir>([](TFormSelDir *dialog) { dialog->SButton2Click(); });
    click(window->SButtonAddFolder);
    EXPECT_EQ(savedSources().size(), 1);
    EXPECT_EQ(redraws, 1);
}

// The Holidays check puts the prefix before the selected source and takes it away; the list marks
// the source and the preview draws its days as holidays.
TEST_F(FormCalendarTest, TheHolidaysCheckTogglesThePrefix)
{
    QTemporaryDir other;
    const QString second = other.filePath(QStringLiteral("home.ics"));
    pdtest::writeFile(second, calendarText);
    window->addSource(calendar);
    window->addSource(second);
    const QImage marked = window->preview();
    ASSERT_EQ(window->ListSources->currentRow(), 1);
    EXPECT_FALSE(house::buttonChecked(window->SButtonHolidays));

    window->ListSources->setCurrentRow(0);
    click(window->SButtonHolidays);
    EXPECT_EQ(savedSources(), (QStringList{QStringLiteral("holidays:") + calendar, second}));
    EXPECT_TRUE(house::buttonChecked(window->SButtonHolidays));
    EXPECT_EQ(window->ListSources->item(0)->text(), calendar + QStringLiteral(" (holidays)"));
    EXPECT_EQ(window->ListSources->currentRow(), 0) << "the selection stays";
    EXPECT_NE(window->preview(), marked);

    // The check follows the selection.
    window->ListSources->setCurrentRow(1);
    EXPECT_FALSE(house::buttonChecked(window->SButtonHolidays));
    window->ListSources->setCurrentRow(0);
    EXPECT_TRUE(house::buttonChecked(window->SButtonHolidays));

    click(window->SButtonHolidays);
    EXPECT_EQ(savedSources(), (QStringList{calendar, second}));
    EXPECT_EQ(window->preview(), marked);

    // Read back when the window opens again.
    click(window->SButtonHolidays);
    open();
    ASSERT_EQ(window->ListSources->count(), 2);
    EXPECT_EQ(window->ListSources->item(0)->text(), calendar + QStringLiteral(" (holidays)"));
    EXPECT_TRUE(house::buttonChecked(window->SButtonHolidays));
    // To look at.
    const QString shot = pdtest::binaryDir() + QStringLiteral("/tests/app/calendar-options-sources.png");
    QDir().mkpath(QFileInfo(shot).path());
    EXPECT_TRUE(window->grab().save(shot));

    // Without a selection the check stays off and nothing changes.
    window->ListSources->setCurrentRow(-1);
    const int before = redraws;
    click(window->SButtonHolidays);
    EXPECT_FALSE(house::buttonChecked(window->SButtonHolidays));
    EXPECT_EQ(redraws, before);
}

// The agenda row steps off, titles, busy and back; each is saved and changes the preview.
TEST_F(FormCalendarTest, TheAgendaRowStepsThroughItsModes)
{
    window->addSource(calendar);
    QWidget *agenda = row("Agenda");
    ASSERT_NE(agenda, nullptr);
    struct Step {
        const char *caption;
        const char *word;
    };
    const Step steps[] = {{"Event titles", "titles"}, {"Days and times only", "busy"}, {"Off", "off"}};
    EXPECT_EQ(house::buttonCaption(agenda), QStringLiteral("Off"));
    std::vector<QImage> previews{window->preview()};
    for (const Step &step : steps) {
        click(agenda);
        EXPECT_EQ(house::buttonCaption(agenda), QLatin1String(step.caption));
        EXPECT_EQ(store().value(QStringLiteral("Agenda")).toString(), QLatin1String(step.word));
        previews.push_back(window->preview());
    }
    EXPECT_NE(previews[1], previews[0]) << "titles show";
    EXPECT_NE(previews[2], previews[1]) << "busy leaves the titles out";
    EXPECT_NE(previews[2], previews[0]);
    EXPECT_EQ(previews[3], previews[0]) << "off again";
    EXPECT_EQ(redraws, 1 + 3);

    // Days ahead: 7 by default, one more a click; the agenda of a day reaches the 18th no more.
    QWidget *days = row("Days ahead");
    ASSERT_NE(days, nullptr);
    EXPECT_EQ(house::buttonCaption(days), QStringLiteral("7"));
    click(agenda); // titles
    const QImage week = window->preview();
    for (int i = 0; i < 7; ++i)
        click(days);
    EXPECT_EQ(house::buttonCaption(days), QStringLiteral("14"));
    EXPECT_EQ(store().value(QStringLiteral("AgendaDays")).toString(), QStringLiteral("14"));
    click(days);
    EXPECT_EQ(house::buttonCaption(days), QStringLiteral("1"));
    EXPECT_EQ(Config.agendaDays, 1);
    EXPECT_NE(window->preview(), week) << "today alone has no events";
    store().remove(QStringLiteral("Agenda"));
    store().remove(QStringLiteral("AgendaDays"));
}

// Months steps 1, 2, 3 and back; more months change the preview, and the setting is saved.
TEST_F(FormCalendarTest, TheMonthsRowStepsToThreeAndBack)
{
    QWidget *months = row("Months");
    ASSERT_NE(months, nullptr);
    EXPECT_EQ(house::buttonCaption(months), QStringLiteral("1"));
    const QImage one = window->preview();
    const QRect oneBox = calendarBox(one);
    click(months);
    EXPECT_EQ(house::buttonCaption(months), QStringLiteral("2"));
    EXPECT_EQ(store().value(QStringLiteral("Months")).toString(), QStringLiteral("2"));
    EXPECT_EQ(Config.months, 2);
    const QRect twoBox = calendarBox(window->preview());
    EXPECT_GT(twoBox.width(), oneBox.width() * 3 / 2) << "side by side on a wide screen";
    click(months);
    EXPECT_EQ(house::buttonCaption(months), QStringLiteral("3"));
    EXPECT_GT(calendarBox(window->preview()).width(), twoBox.width());
    click(months);
    EXPECT_EQ(house::buttonCaption(months), QStringLiteral("1"));
    EXPECT_EQ(window->preview(), one);
    EXPECT_EQ(redraws, 3);
}

// The font: any installed family, saved and drawn; Default takes the setting away again.
TEST_F(FormCalendarTest, TheFontComboChoosesAFamily)
{
    const QImage plain = window->preview();
    EXPECT_EQ(window->ComboFont->currentIndex(), 0);
    const int serif = window->ComboFont->findData(QStringLiteral("Liberation Serif"));
    ASSERT_GT(serif, 0);
    window->ComboFont->setCurrentIndex(serif);
    emit window->ComboFont->activated(serif);
    EXPECT_EQ(store().value(QStringLiteral("CalendarFont")).toString(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(Config.calendarFontFamily, "Liberation Serif");
    const QImage drawn = window->preview();
    EXPECT_NE(drawn, plain);
    EXPECT_TRUE(calendarBox(plain).contains(differences(plain, drawn)));
    window->ComboFont->setCurrentIndex(0);
    emit window->ComboFont->activated(0);
    EXPECT_FALSE(store().contains(QStringLiteral("CalendarFont")));
    EXPECT_EQ(window->preview(), plain);
    EXPECT_EQ(redraws, 2);

    // A family that is not installed shows as the default, which it is drawn in.
    store().setValue(QStringLiteral("CalendarFont"), QStringLiteral("Pellucarion No Such Family"));
    Config.loadOptions();
    open();
    EXPECT_EQ(window->ComboFont->currentIndex(), 0);
    EXPECT_EQ(window->preview(), plain);
    store().remove(QStringLiteral("CalendarFont"));
}

// A colour button opens the colour dialog; the colour chosen is saved as #rrggbb and drawn; the
// designed colours come back with their button.
TEST_F(FormCalendarTest, AColourIsChosenAndTheDesignedOnesComeBack)
{
    const QImage plain = window->preview();
    ASSERT_EQ(window->colourButtons.size(), 6u);
    EXPECT_EQ(window->colourButtons[3]->accessibleName(), QStringLiteral("Today's frame"));
    whenModal<QColorDialog>([](QColorDialog *dialog) {
        EXPECT_EQ(dialog->currentColor(), QColor(255, 179, 0)); // the designed one to start from
        dialog->setCurrentColor(QColor(255, 0, 255));
        dialog->accept();
    });
    click(window->colourButtons[3]);
    EXPECT_EQ(store().value(QStringLiteral("TodayColour")).toString(), QStringLiteral("#ff00ff"));
    const QImage chosen = window->preview();
    EXPECT_NE(chosen, plain);
    EXPECT_TRUE(calendarBox(plain).contains(differences(plain, chosen)));
    EXPECT_EQ(static_cast<SButton *>(window->colourButtons[3])->GetColor(), 0xFF00FF);

    // Cancel changes nothing.
    whenModal<QColorDialog>([](QColorDialog *dialog) {
        dialog->setCurrentColor(QColor(0, 0, 255));
        dialog->reject();
    });
    click(window->colourButtons[0]);
    EXPECT_FALSE(store().contains(QStringLiteral("TitleColour")));
    EXPECT_EQ(window->preview(), chosen);

    click(window->SButtonDesignedColours);
    EXPECT_FALSE(store().contains(QStringLiteral("TodayColour")));
    EXPECT_EQ(window->preview(), plain);
    EXPECT_EQ(redraws, 2);
}

// Legibility: Fixed (off) by default; Auto saves "auto" and redraws, and on a white picture the
// preview's calendar changes (the designed one is hard to read there); Fixed again brings it back.
TEST_F(FormCalendarTest, TheLegibilityRowLetsThePictureChooseTheColours)
{
    const QString white = folder.filePath(QStringLiteral("white.png"));
    QImage picture(1280, 800, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(white));
    window->setPreview(white.toStdString(), environment());
    QWidget *legibility = row("Legibility");
    ASSERT_NE(legibility, nullptr);
    EXPECT_EQ(house::buttonCaption(legibility), QStringLiteral("Fixed"));
    const QImage fixed = window->preview();
    click(legibility);
    EXPECT_EQ(house::buttonCaption(legibility), QStringLiteral("Auto"));
    EXPECT_EQ(store().value(QStringLiteral("Legibility")).toString(), QStringLiteral("auto"));
    EXPECT_EQ(Config.legibility, 1);
    const QImage legible = window->preview();
    EXPECT_FALSE(differences(fixed, legible).isEmpty());
    click(legibility);
    EXPECT_EQ(house::buttonCaption(legibility), QStringLiteral("Fixed"));
    EXPECT_EQ(store().value(QStringLiteral("Legibility")).toString(), QStringLiteral("off"));
    EXPECT_EQ(window->preview(), fixed);
    EXPECT_EQ(redraws, 2);
    store().remove(QStringLiteral("Legibility"));
}

// A source that cannot be read is told in the status line and stands out in the list; the others
// are drawn all the same.
TEST_F(FormCalendarTest, ASourceThatCannotBeReadIsToldInTheStatusLine)
{
    const QString gone = folder.filePath(QStringLiteral("gone.ics"));
    window->addSource(gone);
    EXPECT_TRUE(window->LabelStatus->text().startsWith(QStringLiteral("gone.ics: "))) << window->LabelStatus->text().toStdString();
    EXPECT_EQ(window->ListSources->item(0)->foreground().color(), house::orange);
    EXPECT_TRUE(window->ListSources->item(0)->toolTip().contains(window->LabelStatus->text().mid(10)));
    window->addSource(calendar);
    EXPECT_EQ(window->LabelStatus->text().count(QLatin1Char('\n')), 0) << "one line, the missing file's";
    click(window->SButtonRemove); // the good one, selected as added
    window->ListSources->setCurrentRow(0);
    click(window->SButtonRemove);
    EXPECT_TRUE(window->LabelStatus->text().isEmpty());
}

// A list that cannot be saved is told in the status line.
TEST_F(FormCalendarTest, AListThatCannotBeSavedIsTold)
{
    const QString file = store().fileName();
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("/blocker"))); // nothing can replace it now
    window->addSource(calendar);
    const QString status = window->LabelStatus->text();
    EXPECT_TRUE(QDir(file).removeRecursively());
    EXPECT_EQ(status, QStringLiteral("The calendars could not be saved to %1.").arg(file));
    EXPECT_TRUE(window->LabelStatus->isVisibleTo(window.get()));
}

// The address dialog: the password's field opens only for an address with a user; what is no
// address is refused in the dialog; Cancel adds nothing. (The secret store's part is tested in a
// desktop session: calendar-secret-e2e.sh.)
TEST_F(FormCalendarTest, TheAddressDialogAsksForAPasswordOnlyWithAUser)
{
    bool openWithout = true, openWith = false, stillOpen = false;
    QString refused;
    whenModal<TFormAddress>([&](TFormAddress *dialog) {
        EXPECT_EQ(dialog->focusWidget(), dialog->EditAddress);
        dialog->EditAddress->setText(QStringLiteral("https://example.org/work.ics"));
        openWithout = dialog->EditPassword->isEnabled();
        dialog->EditAddress->setText(QStringLiteral("https://ann@example.org/work.ics"));
        openWith = dialog->EditPassword->isEnabled();
        EXPECT_EQ(dialog->EditPassword->echoMode(), QLineEdit::Password);
        dialog->EditAddress->setText(QStringLiteral("/home/ann/work.ics"));
        QTest::keyClick(dialog->EditAddress, Qt::Key_Return);
        stillOpen = dialog->isVisible();
        refused = dialog->LabelNote->text();
        QTest::keyClick(dialog->EditAddress, Qt::Key_Escape);
    });
    click(window->SButtonAddAddress);
    EXPECT_FALSE(openWithout);
    EXPECT_TRUE(openWith);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(refused, QStringLiteral("This is not an http, https or webcal address."));
    EXPECT_EQ(window->ListSources->count(), 0);
    EXPECT_EQ(redraws, 0);
}

// The keyboard walks the rows, the list, its buttons and Close in that order; Delete in the list
// removes the selected source; every control has a name for assistive tools.
TEST_F(FormCalendarTest, KeyboardOrderAndNames)
{
    window->addSource(calendar);
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QList<QWidget *> expected(window->buttons.begin(), window->buttons.end());
    expected << window->ComboFont;
    for (QWidget *colour : window->colourButtons)
        expected << colour;
    expected << window->SButtonDesignedColours << window->ListSources << window->SButtonAddFile << window->SButtonAddFolder << window->SButtonAddAddress
             << window->SButtonRemove << window->SButtonHolidays << window->SButtonClose;
    expected.front()->setFocus();
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected[i]) << i;
    }

    const auto tree = pdtest::accessibleTree(window.get());
    const pdtest::AccessibleNode *list = pdtest::nodeOf(tree, window->ListSources);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->name, QStringLiteral("Calendars"));
    for (QWidget *b : {window->SButtonAddFile, window->SButtonAddFolder, window->SButtonAddAddress,
                       window->SButtonRemove, window->SButtonHolidays}) {
        const pdtest::AccessibleNode *n = pdtest::nodeOf(tree, b);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->name, house::buttonCaption(b));
    }
    for (const auto &n : tree) {
        if (pdtest::isControlRole(n.role) && !n.state.invisible) {
            EXPECT_FALSE(n.name.trimmed().isEmpty()) << "unnamed control in\n" << pdtest::describe(tree).toStdString();
        }
    }

    window->ListSources->setFocus();
    window->ListSources->setCurrentRow(0);
    QTest::keyClick(window->ListSources, Qt::Key_Delete);
    EXPECT_EQ(window->ListSources->count(), 0);
    EXPECT_TRUE(savedSources().isEmpty());

    QTest::keyClick(window->ListSources, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

} // namespace
