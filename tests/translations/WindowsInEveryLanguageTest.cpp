// The options window and every dialog in every shipped language: each caption fits its control
// and no English text is left. Each window is also saved as a screenshot,
// <build>/language-shots/LANG-WINDOW.png, to look at.
#include "app/FormCalendar.h"
#include "app/FormPreview.h"
#include "app/Twall.h"
#include "controls/SButton.h"
#include "dialogs/FormAbout.h"
#include "dialogs/FormAddress.h"
#include "dialogs/FormSelDir.h"
#include "dialogs/SBox.h"
#include "settings/Config.h"
#include "settings/Options.h"
#include "translations/Translations.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// One text a window shows, with where it shows it.
struct Shown {
    QString where;
    QString text;
};

// Every text of a window: its title, the captions, labels and hints of its controls, the names
// they give assistive tools, and the items of its menus, in a fixed order.
QList<Shown> textsOf(QWidget *window)
{
    QList<Shown> out{{QStringLiteral("window title"), window->windowTitle()}};
    auto add = [&out](const QObject *o, const char *what, const QString &text) {
        if (!text.trimmed().isEmpty())
            out << Shown{QStringLiteral("%1 %2 %3").arg(QLatin1String(o->metaObject()->className()), o->objectName(),
                                                       QLatin1String(what)),
                         text};
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (auto *b = qobject_cast<SButton *>(w))
            add(b, "caption", b->caption());
        if (auto *l = qobject_cast<QLabel *>(w))
            add(l, "text", l->text());
        add(w, "hint", w->toolTip());
        add(w, "accessible name", w->accessibleName());
        if (auto *menu = qobject_cast<QMenu *>(w))
            for (QAction *a : menu->actions())
                add(menu, "item", a->text());
    }
    return out;
}

// Texts that are the same word in a language, or names.
bool sameByRight(const QString &language, const QString &text)
{
    static const QSet<QString> names{QString::fromStdString(productTitle), QString::fromLatin1(TFormAbout::creditLine),
                                     QString::fromLatin1(TFormAbout::contactAddress)};
    if (names.contains(text) || text.startsWith(QLatin1String("www.")))
        return true;
    if (text == QLatin1String("OK"))
        return language != QLatin1String("es") && language != QLatin1String("ru");
    if (text == QLatin1String("Error"))
        return language == QLatin1String("es");
    // Numbers alone ("40 %").
    return !std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// The frames a window draws on its own surface: a label starts inside one and stays there, or
// keeps off it.
using Frames = QList<QRect>;

// Each caption within its control: a push button's between its rounded ends, a check box's from
// its mark's place to its right end; each fixed label's text within its box; each label that
// takes its text's size within the window's frame and clear of the drawn frames and the controls.
void expectFits(const QString &language, const QString &name, QWidget *window, const Frames &frames = {})
{
    const QString where = language + QLatin1Char(' ') + name + QLatin1String(": ");
    const QRect inside = window->rect().adjusted(1, 1, -1, -1);
    for (SButton *b : window->findChildren<SButton *>()) {
        const int bevel = b->GetBevel();
        const int room = b->GetIsCheckBox() ? b->width() - bevel - SButton::checkCaptionLeft : b->width() - 2 * bevel;
        const int needed = QFontMetrics(b->font()).horizontalAdvance(b->caption());
        EXPECT_LE(needed, room) << (where + QStringLiteral("'%1' needs %2 px, the button has %3")
                                                .arg(b->caption()).arg(needed).arg(room))
                                       .toStdString();
    }
    for (QLabel *l : window->findChildren<QLabel *>()) {
        if (l->text().isEmpty() || !l->isVisibleTo(window))
            continue;
        const QFontMetrics fm(l->font());
        if (l->autoFillBackground() || l->wordWrap()) {
            // A box of fixed size: the text, wrapped where the label wraps, fits in it.
            const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect needed = fm.boundingRect(QRect(0, 0, l->width(), 10000), flags, l->text());
            EXPECT_LE(needed.width(), l->width()) << (where + QStringLiteral("'%1' is %2 px wide in a box of %3")
                                                                  .arg(l->text()).arg(needed.width()).arg(l->width()))
                                                         .toStdString();
            EXPECT_LE(needed.height(), l->height()) << (where + QStringLiteral("'%1' is %2 px high in a box of %3")
                                                                    .arg(l->text()).arg(needed.height()).arg(l->height()))
                                                           .toStdString();
            continue;
        }
        const QRect r = l->geometry();
        EXPECT_TRUE(inside.contains(r)) << (where + QStringLiteral("'%1' runs out of the window").arg(l->text())).toStdString();
        for (const QRect &frame : frames) {
            const bool within = frame.adjusted(1, 1, -1, -1).contains(r);
            EXPECT_TRUE(within || !frame.intersects(r))
                << (where + QStringLiteral("'%1' crosses a frame").arg(l->text())).toStdString();
        }
        for (QWidget *other : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (other != l && !qobject_cast<QLabel *>(other) && other->isVisibleTo(window)) {
                EXPECT_FALSE(other->geometry().intersects(r))
                    << (where + QStringLiteral("'%1' runs under a %2").arg(l->text(), QLatin1String(other->metaObject()->className())))
                           .toStdString();
            }
        }
    }
}

void expectTranslated(const QString &language, const QString &name, const QList<Shown> &english, const QList<Shown> &shown)
{
    ASSERT_EQ(english.size(), shown.size()) << (language + QLatin1Char(' ') + name).toStdString();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown[i].text == english[i].text && !sameByRight(language, shown[i].text))
            ADD_FAILURE() << (language + QLatin1Char(' ') + name + QLatin1String(": English left in ") + shown[i].where +
                              QLatin1String(": '") + shown[i].text + QLatin1Char('\''))
                                 .toStdString();
    }
}

void screenshot(const QString &language, const QString &name, QWidget *window)
{
    const QString dir = QString::fromLocal8Bit(qgetenv("PD_BINARY_DIR")) + QStringLiteral("/language-shots");
    QDir().mkpath(dir);
    window->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->grab().save(dir + QStringLiteral("/%1-%2.png").arg(language, name)));
    window->hide();
}

// One window as the program builds it, with its texts; the options window in each of its
// states (menu caption shown and hidden, each policy caption).
struct Window {
    QString name;
    Frames frames;
    std::function<std::unique_ptr<QWidget>()> make;
    // Texts only some state shows, collected after make().
    std::function<QList<Shown>(QWidget *)> more = [](QWidget *) { return QList<Shown>(); };
};

QList<Window> windows()
{
    // The message box as the options window fills it, in the language installed when it is made.
    const auto message = [](const char *caption, const char *text, const QString &arg = QString()) {
        return [caption, text, arg] {
            auto box = std::make_unique<TSBox>(nullptr);
            box->LabelCaption->setText(QCoreApplication::translate("Twall", caption));
            QString filled = QCoreApplication::translate("Twall", text);
            box->LabelText->setText(arg.isEmpty() ? filled : filled.arg(arg));
            box->setWindowTitle(box->LabelCaption->text());
            box->FormShow();
            return std::unique_ptr<QWidget>(std::move(box));
        };
    };
    return {
        Window{QStringLiteral("options"), {QRect(4, 36, 387, 163), QRect(400, 36, 203, 245)},
               [] {
                   auto w = std::make_unique<Twall>();
                   w->FormCreate();
                   w->Timer1Timer();
                   return std::unique_ptr<QWidget>(std::move(w));
               },
               [](QWidget *window) {
                   auto *w = static_cast<Twall *>(window);
                   QList<Shown> more;
                   for (int i = 0; i < policyCount; ++i) {
                       w->SButtonChangingClick();
                       SButton *b = static_cast<SButton *>(w->SButtonChanging);
                       const int needed = QFontMetrics(b->font()).horizontalAdvance(b->caption());
                       EXPECT_LE(needed, b->width() - 2 * b->GetBevel()) << b->caption().toStdString();
                       more << Shown{QStringLiteral("policy caption"), house::buttonCaption(w->SButtonChanging)};
                   }
                   w->ShowOptions1Click();
                   more << Shown{QStringLiteral("menu item while shown"), w->ShowOptions1->text()};
                   return more;
               }},
        Window{QStringLiteral("message"), {}, message("Ooops!", "Please select an image.")},
        Window{QStringLiteral("error"), {},
               message("Error", "The settings could not be saved to %1. They stay in effect until the program ends.",
                       QStringLiteral("/home/user/.local/share/pellucarion-diri/pellucarionlite.cfg"))},
        Window{QStringLiteral("about"), {},
               [] {
                   auto about = std::make_unique<TFormAbout>(nullptr);
                   about->FormShow();
                   return std::unique_ptr<QWidget>(std::move(about));
               }},
        Window{QStringLiteral("full"), {}, [] { return std::unique_ptr<QWidget>(std::make_unique<TFormFull>(nullptr)); }},
        Window{QStringLiteral("directory"), {},
               [] { return std::unique_ptr<QWidget>(std::make_unique<TFormSelDir>(nullptr)); }},
        Window{QStringLiteral("address"), {},
               [] { return std::unique_ptr<QWidget>(std::make_unique<TFormAddress>(nullptr)); },
               [](QWidget *window) {
                   // An address with a user: the password's field opens and the note says where
                   // the password goes.
                   auto *form = static_cast<TFormAddress *>(window);
                   form->EditAddress->setText(QStringLiteral("https://ann@example.org/work.ics"));
                   expectFits(QLocale().name(), QStringLiteral("address with a user"), window);
                   return QList<Shown>{{QStringLiteral("note with a user"), form->LabelNote->text()}};
               }},
        Window{QStringLiteral("calendar"), {},
               [] { return std::unique_ptr<QWidget>(std::make_unique<TFormCalendar>(nullptr)); },
               [](QWidget *window) {
                   // Every value of each bar, each checked and fitted as the one shown at first.
                   auto *form = static_cast<TFormCalendar *>(window);
                   QList<Shown> more;
                   for (std::size_t row = 0; row < TFormCalendar::rows().size(); ++row) {
                       const TFormCalendar::Row &r = TFormCalendar::rows()[row];
                       const std::size_t values = r.captions.empty() ? r.setting->words.size() : r.captions.size();
                       for (std::size_t step = 0; step < values; ++step) {
                           form->rowClick(row);
                           auto *b = static_cast<SButton *>(form->buttons[row]);
                           const int room = b->GetIsCheckBox() ? b->width() - b->GetBevel() - SButton::checkCaptionLeft
                                                               : b->width() - 2 * b->GetBevel();
                           const int needed = QFontMetrics(b->font()).horizontalAdvance(b->caption());
                           EXPECT_LE(needed, room) << b->caption().toStdString();
                           more << Shown{QStringLiteral("row %1 caption").arg(row), b->caption()};
                       }
                   }
                   return more;
               }},
        Window{QStringLiteral("preview"), {},
               [] { return std::unique_ptr<QWidget>(std::make_unique<TFormPreview>(nullptr)); }},
    };
}

QList<Shown> allTexts(const Window &w, QWidget *made)
{
    QList<Shown> texts = textsOf(made);
    texts += w.more(made);
    return texts;
}

class EveryLanguage : public ::testing::Test {
protected:
    void SetUp() override
    {
        Config = ConfigRecord{};
        Twall::overrideTrayAvailable(true);
    }
    void TearDown() override
    {
        translations::install(QLocale(QLocale::English));
        Twall::overrideTrayAvailable(std::nullopt);
    }
};

TEST_F(EveryLanguage, CaptionsFitAndNoEnglishIsLeft)
{
    const QStringList languages = translations::shipped();
    ASSERT_FALSE(languages.isEmpty());
    for (const Window &w : windows()) {
        translations::install(QLocale(QLocale::English));
        Config = ConfigRecord{};
        const auto englishWindow = w.make();
        const QList<Shown> english = allTexts(w, englishWindow.get());
        expectFits(QStringLiteral("en"), w.name, englishWindow.get(), w.frames);
        screenshot(QStringLiteral("en"), w.name, englishWindow.get());
        for (const QString &language : languages) {
            ASSERT_EQ(translations::install(QLocale(language)), language);
            Config = ConfigRecord{};
            const auto made = w.make();
            expectFits(language, w.name, made.get(), w.frames);
            screenshot(language, w.name, made.get());
            expectTranslated(language, w.name, english, allTexts(w, made.get()));
        }
    }
}

} // namespace
