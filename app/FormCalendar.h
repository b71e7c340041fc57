#pragma once
// "Calendar options…": the opt-in settings of the program, one row each (a label and a shaded
// button: a check box for an on/off setting, otherwise a bar that steps through the values as the
// policy bar does), the user's calendars (EventSources) and a small preview of today's wallpaper
// as they make it. A change is saved at once and handed to onChange, which redraws today's
// wallpaper.

#include "dialogs/HouseStyle.h"
#include "imaging/Picture.h"
#include "wallpaper/Installer.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QListWidget;
struct OptionSetting;
struct ValueSetting;
struct CalendarLook;

namespace feeds {
class FeedFetcher;
}

class TFormCalendar : public house::BorderlessDialog {
    Q_OBJECT
public:
    // One row of the window. A new opt-in setting is one more entry in rows().
    // The texts are English, marked for translation in this class's context.
    struct Row {
        const char *label;
        const OptionSetting *setting;
        // One per value; for an on/off setting, the check box's one caption; none for a count,
        // which shows its number.
        std::vector<const char *> captions;
        const char *hint;
    };
    static const std::vector<Row> &rows();
    // The caption of the row's value, translated.
    static QString rowCaption(const Row &row, int value);

    explicit TFormCalendar(QWidget *owner);
    ~TFormCalendar() override;

    QLabel *Label1;                 // title bar
    std::vector<QLabel *> labels;   // one per row
    std::vector<QWidget *> buttons; // one per row
    QWidget *SButtonClose;

    // Under the rows: the font (CalendarFont) among the installed families, "Default" first.
    QLabel *LabelFont;
    QComboBox *ComboFont;
    // The colours: one button in each colour, which opens a colour dialog, and one that puts the
    // designed colours back.
    struct Colour {
        const char *name; // what it paints, for the tooltip and assistive tools
        const ValueSetting *setting;
        QColor CalendarLook::*designed;
    };
    static const std::vector<Colour> &colours();
    QLabel *LabelColours;
    std::vector<QWidget *> colourButtons; // one per colour
    QWidget *SButtonDesignedColours;

    // The user's calendars: a list of the sources, the holidays ones marked, and what to do with
    // the one selected.
    QLabel *LabelSources;
    QListWidget *ListSources;
    QWidget *SButtonAddFile;
    QWidget *SButtonAddFolder;
    QWidget *SButtonAddAddress;
    QWidget *SButtonRemove;
    QWidget *SButtonHolidays; // check box: the selected source's days are holidays

    QLabel *LabelStatus; // what went wrong, under the sources; empty while all is well

    // The preview composes picture (empty or unreadable: a plain backdrop, and the status line
    // says why) as the installation would with env: its screen, today, locale and stretch.
    void setPreview(const std::string &picture, const InstallEnvironment &env);
    // The preview as shown, the wallpaper scaled down to the preview's device pixels.
    const QImage &preview() const { return preview_; }
    QRect previewRect() const { return previewRect_; }

    // Called after each change, once Config holds it, with what to call when the wallpaper has
    // been drawn again: an empty message after a success, else the failure, which the window
    // shows while it is open.
    using Redrawn = std::function<void(const QString &failure)>;
    std::function<void(Redrawn)> onChange;

    // A press on the row's button: the next value (the check box has already turned itself).
    void rowClick(std::size_t row);
    void SButtonCloseClick();
    void SButtonAddFileClick();    // an .ics file, through a file dialog
    void SButtonAddFolderClick();  // a folder of .ics files, through the program's folder dialog
    void SButtonAddAddressClick(); // an address, and the password of its user to the secret store
    void SButtonRemoveClick();
    void SButtonHolidaysClick();
    void ListSourcesChange();
    void ComboFontChange(int index);
    void colourClick(std::size_t colour); // through a colour dialog
    void SButtonDesignedColoursClick();

    // The sources as saved, "holidays:" prefixes included.
    QStringList sources() const;
    // Adds a source as the user gave it (not twice), then as any change: saved, shown, redrawn.
    void addSource(const QString &source);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void settingsToControls();
    // Saves a free-valued setting once Config holds it, redraws the preview and the wallpaper.
    void valueChanged(const ValueSetting &setting);
    void renderPreview();
    void composePreview();
    void showStatus();
    void redraw();
    // Saves the list, shows it with the entry `select` selected, reads what each source has to
    // say and redraws the preview and the wallpaper.
    void changeSources(const QStringList &sources, int select);
    void showSources(int select);
    void readSources();
    void fetchAddress(const QString &source);

    InstallEnvironment env_;
    QString pictureProblem_; // the picture does not decode
    QString saveProblem_;    // the last change could not be saved
    QString redrawProblem_;  // the last redraw of the wallpaper failed
    QString sourcesProblem_; // sources that cannot be read, and why
    QString secretProblem_;  // the secret store refused a password
    feeds::FeedFetcher *fetcher_ = nullptr; // made at the first address added
    Picture picture_; // decoded once, fitted to the screen
    QImage preview_;
    QRect previewRect_;
};

extern TFormCalendar *FormCalendar;
