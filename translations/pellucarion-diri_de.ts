<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Cli</name>
    <message>
        <source>cannot find the tray program at %1</source>
        <translation>Das Tray-Programm ist nicht unter %1 zu finden</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>%1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>autostart on: %1</source>
        <translation>Autostart an: %1</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>%1 lässt sich nicht entfernen</translation>
    </message>
    <message>
        <source>autostart off</source>
        <translation>Autostart aus</translation>
    </message>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>unbekanntes Argument „%1“</translation>
    </message>
    <message>
        <source>Start the tray program with the desktop session</source>
        <translation>Das Tray-Programm mit der Desktop-Sitzung starten</translation>
    </message>
    <message>
        <source>%1 takes WIDTHxHEIGHT, each 1 to 32767, at most %2 pixels in all</source>
        <translation>%1 nimmt BREITExHÖHE, je 1 bis 32767, höchstens %2 Pixel insgesamt</translation>
    </message>
    <message>
        <source>unknown locale &apos;%1&apos;</source>
        <translation>unbekannte Sprache „%1“</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>the output file must end in .bmp or .png</source>
        <translation>die Ausgabedatei muss auf .bmp oder .png enden</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Compose the calendar wallpaper of a picture</source>
        <translation>Das Kalender-Hintergrundbild aus einem Bild erstellen</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %2 picture</source>
        <translation>Nicht genug Speicher für ein Bild von %1 x %2</translation>
    </message>
    <message>
        <source>Writing %1 failed</source>
        <translation>Schreiben von %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file name</source>
        <translation>Option „%1“ braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>Decode a picture and write it as PNG</source>
        <translation>Ein Bild dekodieren und als PNG schreiben</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>Show how the wallpaper is set here, or set FILE</source>
        <translation>Zeigen, wie das Hintergrundbild hier gesetzt wird, oder FILE setzen</translation>
    </message>
    <message>
        <source>no such directory &apos;%1&apos;</source>
        <translation>kein Verzeichnis „%1“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a directory</source>
        <translation>„%1“ ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>cannot read the directory &apos;%1&apos;: %2</source>
        <translation>das Verzeichnis „%1“ ist nicht lesbar: %2</translation>
    </message>
    <message>
        <source>no pictures in &apos;%1&apos;</source>
        <translation>keine Bilder in „%1“</translation>
    </message>
    <message>
        <source>the wallpaper is set, but the settings file %1 could not be written</source>
        <translation>das Hintergrundbild ist gesetzt, aber die Einstellungsdatei %1 ließ sich nicht schreiben</translation>
    </message>
    <message>
        <source>Install a picture as the calendar wallpaper</source>
        <translation>Ein Bild als Kalender-Hintergrundbild einsetzen</translation>
    </message>
    <message>
        <source>Install a random picture of the collection as the calendar wallpaper</source>
        <translation>Ein zufälliges Bild der Sammlung als Kalender-Hintergrundbild einsetzen</translation>
    </message>
    <message>
        <source>Decode a picture and resample it</source>
        <translation>Ein Bild dekodieren und umrechnen</translation>
    </message>
    <message>
        <source>Try &apos;pellucarion-diri-cli %1 --help&apos;.</source>
        <translation>Mehr mit „pellucarion-diri-cli %1 --help“.</translation>
    </message>
    <message>
        <source>Usage: pellucarion-diri-cli COMMAND [ARGS...]
Calendar wallpapers from the command line, with the same code as the tray program.

Commands:
</source>
        <translation>Aufruf: pellucarion-diri-cli COMMAND [ARGS...]
Kalender-Hintergrundbilder von der Kommandozeile, mit demselben Code wie das Tray-Programm.

Befehle:
</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>Try &apos;pellucarion-diri-cli --help&apos;.</source>
        <translation>Mehr mit „pellucarion-diri-cli --help“.</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1 takes %2 or %3</source>
        <extracomment>%2 is a list of the option&apos;s values, %3 the last one (they stay English): --corner takes top-right, ... or bottom-left</extracomment>
        <translation>%1 nimmt %2 oder %3</translation>
    </message>
    <message>
        <source>Starts the tray program; it ignores arguments it does not know.</source>
        <translation>Startet das Tray-Programm; Argumente, die es nicht kennt, übergeht es.</translation>
    </message>
    <message>
        <source>the start with the desktop session: without a notification area the window stays hidden (the autostart entry passes it)</source>
        <translation>der Start mit der Desktop-Sitzung: ohne Benachrichtigungsfeld bleibt das Fenster verborgen (der Autostart-Eintrag übergibt es)</translation>
    </message>
    <message>
        <source>show the options window, the running copy&apos;s when one runs</source>
        <translation>das Optionsfenster zeigen, das des laufenden Programms, wenn eines läuft</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>die Version zeigen</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>diese Hilfe zeigen</translation>
    </message>
    <message>
        <source>%1 takes a date as YYYY-MM-DD</source>
        <translation>%1 nimmt ein Datum als YYYY-MM-DD</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a directory name</source>
        <translation>Option „%1“ braucht einen Ordnernamen</translation>
    </message>
    <message>
        <source>%1 needs a name</source>
        <translation>%1 braucht einen Namen</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a size WIDTHxHEIGHT, each 1 to 32767, at most %2 pixels in all</source>
        <translation>„%1“ ist keine Größe BREITExHÖHE, je 1 bis 32767, höchstens %2 Pixel insgesamt</translation>
    </message>
    <message>
        <source>no %1 given</source>
        <extracomment>%1 is the argument&apos;s name as the usage line shows it (PICTURE)</extracomment>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>no arguments are taken (&apos;%1&apos;)</source>
        <translation>keine Argumente möglich („%1“)</translation>
    </message>
    <message>
        <source>too many arguments (&apos;%1&apos;)</source>
        <translation>zu viele Argumente („%1“)</translation>
    </message>
    <message>
        <source>the option --%1 %2 is missing</source>
        <translation>die Option --%1 %2 fehlt</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>The desktop keeps the calendar wallpaper; &apos;pellucarion-diri-cli restore&apos; gives it back its own.</source>
        <translation>Der Desktop behält das Kalender-Hintergrundbild; „pellucarion-diri-cli restore“ gibt ihm sein eigenes zurück.</translation>
    </message>
    <message>
        <source>The entry is %1
</source>
        <translation>Der Eintrag ist %1
</translation>
    </message>
    <message>
        <source>Starts the tray program with the desktop session (on), or no longer (off); status prints
which of the two is the case.</source>
        <translation>Startet das Tray-Programm mit der Desktop-Sitzung (on) oder nicht mehr (off); status gibt aus,
was davon gilt.</translation>
    </message>
    <message>
        <source>Cannot make the directory %1</source>
        <translation>Der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>all monitors</source>
        <translation>alle Bildschirme</translation>
    </message>
    <message>
        <source>--monitors composes at the monitors&apos; own sizes: no --size or --screen</source>
        <translation>--monitors erstellt in den Größen der Bildschirme: kein --size oder --screen</translation>
    </message>
    <message>
        <source>--calendar-monitors goes with --monitors</source>
        <translation>--calendar-monitors gehört zu --monitors</translation>
    </message>
    <message>
        <source>cannot encode the PNG</source>
        <translation>das PNG lässt sich nicht kodieren</translation>
    </message>
    <message>
        <source>where to write it: a 24-bit BMP (.bmp), as the program installs it, or a PNG; with --monitors the directory</source>
        <translation>wohin es geht: ein 24-Bit-BMP (.bmp), wie es das Programm einsetzt, oder ein PNG; mit --monitors der Ordner</translation>
    </message>
    <message>
        <source>size of the wallpaper (default: the screen size)</source>
        <translation>Größe des Hintergrundbilds (Vorgabe: die Bildschirmgröße)</translation>
    </message>
    <message>
        <source>the screen size the layout assumes (default: the primary screen in device pixels; 1920x1080 without a display)</source>
        <translation>die Bildschirmgröße, von der das Layout ausgeht (Vorgabe: der Hauptbildschirm in Gerätepixeln; 1920x1080 ohne Anzeige)</translation>
    </message>
    <message>
        <source>stretch the picture over the whole wallpaper (default)</source>
        <translation>das Bild über das ganze Hintergrundbild strecken (Vorgabe)</translation>
    </message>
    <message>
        <source>centre it unscaled (scaled down when --size differs from --screen)</source>
        <translation>ungestreckt zentrieren (verkleinert, wenn --size von --screen abweicht)</translation>
    </message>
    <message>
        <source>the day the calendar shows as today (default: today)</source>
        <translation>der Tag, den der Kalender als heute zeigt (Vorgabe: heute)</translation>
    </message>
    <message>
        <source>month and weekday names, e.g. de_DE (default: the user&apos;s locale)</source>
        <translation>Monats- und Wochentagsnamen, z. B. de_DE (Vorgabe: die Sprache des Benutzers)</translation>
    </message>
    <message>
        <source>a wallpaper for every monitor, into the files install would write (Pellucarion.bmp for the primary, Pellucarion-NAME.bmp for the others, Pellucarion-all.bmp where the desktop spans one picture) in the directory given by -o</source>
        <translation>ein Hintergrundbild für jeden Bildschirm, in die Dateien, die install schreiben würde (Pellucarion.bmp für den Hauptbildschirm, Pellucarion-NAME.bmp für die anderen, Pellucarion-all.bmp, wo der Desktop ein Bild über alle spannt), im mit -o angegebenen Ordner</translation>
    </message>
    <message>
        <source>with --monitors: the calendar on the primary monitor or on every one (default: the CalendarMonitors setting, primary when none)</source>
        <translation>mit --monitors: der Kalender auf dem Hauptbildschirm oder auf jedem (Vorgabe: die Einstellung CalendarMonitors, sonst primary)</translation>
    </message>
    <message>
        <source>Composes the calendar wallpaper of PICTURE: the picture fitted to the wallpaper, darkened
under the calendar, and the month drawn on top.</source>
        <translation>Erstellt das Kalender-Hintergrundbild aus PICTURE: das Bild auf die Größe gebracht, unter dem
Kalender abgedunkelt und der Monat darauf gezeichnet.</translation>
    </message>
    <message>
        <source>the PNG to write (required)</source>
        <translation>das zu schreibende PNG (nötig)</translation>
    </message>
    <message>
        <source>Decode PICTURE (BMP, TGA, TIFF, PICT, JPEG, PNG, EPS preview or PCX, told by its content)
and write it as an 8-bit RGBA PNG.</source>
        <translation>Dekodiert PICTURE (BMP, TGA, TIFF, PICT, JPEG, PNG, EPS-Vorschau oder PCX, am Inhalt erkannt)
und schreibt es als 8-Bit-RGBA-PNG.</translation>
    </message>
    <message>
        <source>Without FILE: print the way the wallpaper is set on this desktop.
With FILE: make FILE (a picture file, as it is) the desktop wallpaper that way.
The setting WallpaperCommand in ~/.config/Brastelmark Group/Pellucarion Diri.conf,
a program and its arguments with %f for the file, comes before every desktop.</source>
        <translation>Ohne FILE: ausgeben, auf welchem Weg das Hintergrundbild auf diesem Desktop gesetzt wird.
Mit FILE: FILE (eine Bilddatei, so wie sie ist) auf diesem Weg zum Hintergrundbild machen.
Die Einstellung WallpaperCommand in ~/.config/Brastelmark Group/Pellucarion Diri.conf,
ein Programm mit seinen Argumenten und %f für die Datei, hat Vorrang vor jedem Desktop.</translation>
    </message>
    <message>
        <source>Say why the wallpaper does or does not change</source>
        <translation>Sagen, warum das Hintergrundbild (nicht) wechselt</translation>
    </message>
    <message>
        <source>Prints the desktop backend and why it was chosen, the monitors, whether the tray program
runs (and its state, over the session bus), whether the settings and wallpaper files are
valid, and what the desktop shows now, saying whether it is the calendar wallpaper.
Exit status 0 when all is well; 1 with the first problem and its fix on stderr.</source>
        <translation>Gibt das Desktop-Backend aus und warum es gewählt wurde, die Bildschirme, ob das Tray-Programm
läuft (und seinen Zustand, über den Sitzungsbus), ob die Einstellungs- und Hintergrundbilddateien
gültig sind und was der Desktop jetzt zeigt, und ob das das Kalender-Hintergrundbild ist.
Rückgabewert 0, wenn alles in Ordnung ist; 1 mit dem ersten Problem und seiner Lösung auf stderr.</translation>
    </message>
    <message>
        <source>stretch the picture to the screen</source>
        <translation>das Bild auf den Bildschirm strecken</translation>
    </message>
    <message>
        <source>centre it unscaled (default: the saved setting, stretch when none)</source>
        <translation>ungestreckt zentrieren (Vorgabe: die gespeicherte Einstellung, sonst strecken)</translation>
    </message>
    <message>
        <source>compose one wallpaper at this size instead of the monitors&apos; own</source>
        <translation>ein Hintergrundbild in dieser Größe statt in denen der Bildschirme erstellen</translation>
    </message>
    <message>
        <source>the calendar on the primary monitor or on every one (default: the CalendarMonitors setting, primary when none)</source>
        <translation>der Kalender auf dem Hauptbildschirm oder auf jedem (Vorgabe: die Einstellung CalendarMonitors, sonst primary)</translation>
    </message>
    <message>
        <source>print the installed picture, and say on stderr what is done</source>
        <translation>das eingesetzte Bild ausgeben und auf stderr sagen, was geschieht</translation>
    </message>
    <message>
        <source>When the tray program runs, it makes the wallpaper (with its own settings) and keeps it;
otherwise this command does it alone: the wallpaper is composed at the primary screen&apos;s
size with today&apos;s calendar, written to Pellucarion.bmp in the program&apos;s data directory,
and set on the desktop; the settings file then records the picture and today&apos;s date.
With several monitors each gets its own wallpaper at its own size, the others&apos; files
beside Pellucarion.bmp named after them (see the monitors command). --stretch,
--no-stretch, --screen, --calendar-monitors and the calendar flags make the command
work alone in any case; a running tray program then reads the settings file again.

The calendar flags count for this installation only; without them the calendar is as
saved in Pellucarion Diri.conf, where the tray program&apos;s Calendar options window keeps it.

Exit status: 0 installed, 1 the installation failed, 2 usage error.</source>
        <translation>Wenn das Tray-Programm läuft, erstellt es das Hintergrundbild (mit seinen eigenen Einstellungen) und
behält es; sonst erledigt dieser Befehl es allein: das Hintergrundbild wird in der Größe des
Hauptbildschirms mit dem heutigen Kalender erstellt, als Pellucarion.bmp im Datenordner des Programms
gespeichert und auf dem Desktop gesetzt; die Einstellungsdatei vermerkt dann das Bild und das heutige
Datum. Bei mehreren Bildschirmen bekommt jeder sein eigenes Hintergrundbild in seiner Größe, die
Dateien der anderen neben Pellucarion.bmp nach ihnen benannt (siehe den Befehl monitors). --stretch,
--no-stretch, --screen, --calendar-monitors und die Kalender-Flags lassen den Befehl in jedem Fall
allein arbeiten; ein laufendes Tray-Programm liest die Einstellungsdatei dann neu.

Die Kalender-Flags gelten nur für diese Installation; ohne sie ist der Kalender wie in
Pellucarion Diri.conf gespeichert, wo das Fenster Kalenderoptionen des Programms ihn ablegt.

Rückgabewert: 0 eingesetzt, 1 Einsetzen fehlgeschlagen, 2 falscher Aufruf.</translation>
    </message>
    <message>
        <source>Cannot make a wallpaper of %1: the collection directory does not answer (is it on a network drive that is gone?)</source>
        <translation>Aus %1 lässt sich kein Hintergrundbild machen: der Ordner der Sammlung antwortet nicht (liegt er auf einem Netzlaufwerk, das weg ist?)</translation>
    </message>
    <message>
        <source>nothing to redraw: the current picture is gone and there are no pictures in &apos;%1&apos;</source>
        <translation>nichts neu zu zeichnen: das aktuelle Bild ist fort, und in „%1“ sind keine Bilder</translation>
    </message>
    <message>
        <source>the wallpaper is set, but the tray program did not read the settings file again: %1</source>
        <translation>das Hintergrundbild ist gesetzt, aber das Tray-Programm hat die Einstellungsdatei nicht neu gelesen: %1</translation>
    </message>
    <message>
        <source>Install PICTURE as the calendar wallpaper, as the tray program&apos;s Install button does.</source>
        <translation>PICTURE als Kalender-Hintergrundbild einsetzen, wie die Schaltfläche Anwenden des Tray-Programms.</translation>
    </message>
    <message>
        <source>List the monitors and the wallpaper file of each</source>
        <translation>Die Bildschirme und die Hintergrundbilddatei jedes einzelnen auflisten</translation>
    </message>
    <message>
        <source>List the monitors as the desktop reports them: name, size in device pixels and
position (WxH+X+Y), scale, which one is primary, and the wallpaper file each gets.
The first line says who reported them (RandR, sway, Plasma, Qt) and the desktop
backend that sets the wallpaper.</source>
        <translation>Listet die Bildschirme auf, wie der Desktop sie meldet: Name, Größe in Gerätepixeln und
Position (WxH+X+Y), Skalierung, welcher der Hauptbildschirm ist, und die Hintergrundbilddatei jedes
einzelnen. Die erste Zeile sagt, wer sie gemeldet hat (RandR, sway, Plasma, Qt), und welches
Desktop-Backend das Hintergrundbild setzt.</translation>
    </message>
    <message>
        <source>Install a random picture of DIRECTORY (default: the collection directory of
Pellucarion Diri) as the calendar wallpaper, as the tray program&apos;s timed change does.</source>
        <translation>Ein zufälliges Bild aus DIRECTORY (Vorgabe: der von Pellucarion Diri gespeicherte Ordner
der Sammlung) als Kalender-Hintergrundbild einsetzen, wie der zeitgesteuerte Wechsel des Tray-Programms.</translation>
    </message>
    <message>
        <source>Change to a random picture of the collection, as a timed change does</source>
        <translation>Zu einem zufälligen Bild der Sammlung wechseln, wie ein zeitgesteuerter Wechsel</translation>
    </message>
    <message>
        <source>Install a random picture of the collection as the calendar wallpaper, as the tray
program&apos;s timed change does.</source>
        <translation>Ein zufälliges Bild der Sammlung als Kalender-Hintergrundbild einsetzen, wie der zeitgesteuerte
Wechsel des Tray-Programms.</translation>
    </message>
    <message>
        <source>Draw today&apos;s calendar on the current picture again</source>
        <translation>Den heutigen Kalender neu auf das aktuelle Bild zeichnen</translation>
    </message>
    <message>
        <source>Draw today&apos;s calendar on the current picture again (a random picture of the
collection when the current one is gone), as the tray program does after midnight.</source>
        <translation>Zeichnet den heutigen Kalender neu auf das aktuelle Bild (ein zufälliges Bild der Sammlung, wenn
das aktuelle fort ist), wie es das Tray-Programm nach Mitternacht tut.</translation>
    </message>
    <message>
        <source>Decode PICTURE, resample it to exactly WIDTH x HEIGHT pixels with the two-pass bilinear
filter the wallpapers use, and write it as an 8-bit RGBA PNG.</source>
        <translation>PICTURE dekodieren, mit dem zweistufigen bilinearen Filter der Hintergrundbilder auf genau
BREITE x HÖHE Pixel umrechnen und als 8-Bit-RGBA-PNG schreiben.</translation>
    </message>
    <message>
        <source>End the tray program and give the desktop its own wallpaper back</source>
        <translation>Das Tray-Programm beenden und dem Desktop sein eigenes Hintergrundbild zurückgeben</translation>
    </message>
    <message>
        <source>Ends the running tray program without saving, and gives the desktop back the wallpaper
it showed before Pellucarion Diri first changed it (kept in
$XDG_STATE_HOME/pellucarion-diri/, one file per desktop). On GNOME, Cinnamon, MATE,
KDE Plasma and XFCE. sway, swaybg and the X root window forget the wallpaper at logout,
so nothing is kept there.</source>
        <translation>Beendet das laufende Tray-Programm ohne zu speichern und gibt dem Desktop das Hintergrundbild
zurück, das er zeigte, bevor Pellucarion Diri es zum ersten Mal änderte (abgelegt in
$XDG_STATE_HOME/pellucarion-diri/, eine Datei je Desktop). Unter GNOME, Cinnamon, MATE,
KDE Plasma und XFCE. sway, swaybg und das X-Root-Fenster vergessen das Hintergrundbild beim
Abmelden, dort wird also nichts abgelegt.</translation>
    </message>
    <message>
        <source>Show the tray program&apos;s options window (starting it when needed)</source>
        <translation>Das Optionsfenster des Tray-Programms zeigen (es bei Bedarf starten)</translation>
    </message>
    <message>
        <source>Shows the options window of the running tray program; when none runs, starts the
tray program (the one installed beside this tool) with its window shown.</source>
        <translation>Zeigt das Optionsfenster des laufenden Tray-Programms; läuft keines, startet es das Tray-Programm
(das neben diesem Werkzeug installierte) mit sichtbarem Fenster.</translation>
    </message>
    <message>
        <source>the first column: sunday, monday or locale (the locale&apos;s own first day)</source>
        <translation>die erste Spalte: sunday, monday oder locale (der erste Tag der Sprache)</translation>
    </message>
    <message>
        <source>ISO 8601 week numbers left of the grid</source>
        <translation>Kalenderwochen nach ISO 8601 links vom Raster</translation>
    </message>
    <message>
        <source>no week numbers</source>
        <translation>keine Kalenderwochen</translation>
    </message>
    <message>
        <source>top-right, top-left, bottom-right or bottom-left</source>
        <translation>top-right, top-left, bottom-right oder bottom-left</translation>
    </message>
    <message>
        <source>40, 60, 80 or 100 percent of the largest calendar</source>
        <translation>40, 60, 80 oder 100 Prozent des größten Kalenders</translation>
    </message>
    <message>
        <source>the coming events beside the calendar: off, titles, or busy (their times only)</source>
        <translation>die kommenden Termine beim Kalender: off, titles oder busy (nur ihre Zeiten)</translation>
    </message>
    <message>
        <source>the agenda looks 1 to 14 days ahead, today the first (default 7)</source>
        <translation>die Terminliste reicht 1 bis 14 Tage voraus, heute als erster (Standard: 7)</translation>
    </message>
    <message>
        <source>the agenda takes at most 1 to 12 lines (default 6)</source>
        <translation>die Terminliste belegt höchstens 1 bis 12 Zeilen (Standard: 6)</translation>
    </message>
    <message>
        <source>(before COMMAND) say on stderr what is done and why</source>
        <translation>(vor COMMAND) auf stderr sagen, was geschieht und warum</translation>
    </message>
    <message>
        <source>show this help; COMMAND --help or help COMMAND shows a command&apos;s own</source>
        <translation>diese Hilfe zeigen; COMMAND --help oder help COMMAND zeigt die eines Befehls</translation>
    </message>
    <message>
        <source>Show the help of the tool, or of COMMAND</source>
        <translation>Die Hilfe des Werkzeugs oder von COMMAND zeigen</translation>
    </message>
    <message>
        <source>Shows the help of the tool, or of COMMAND (the same as COMMAND --help).</source>
        <translation>Zeigt die Hilfe des Werkzeugs oder von COMMAND (dasselbe wie COMMAND --help).</translation>
    </message>
    <message>
        <source>desktop:</source>
        <translation>Desktop:</translation>
    </message>
    <message>
        <source>monitors:</source>
        <translation>Bildschirme:</translation>
    </message>
    <message>
        <source>monitor:</source>
        <translation>Bildschirm:</translation>
    </message>
    <message>
        <source>tray program:</source>
        <translation>Tray-Programm:</translation>
    </message>
    <message>
        <source>last error:</source>
        <translation>letzter Fehler:</translation>
    </message>
    <message>
        <source>settings:</source>
        <translation>Einstellungen:</translation>
    </message>
    <message>
        <source>wallpaper:</source>
        <translation>Hintergrundbild:</translation>
    </message>
    <message>
        <source>desktop shows:</source>
        <translation>Desktop zeigt:</translation>
    </message>
    <message>
        <source>kept:</source>
        <translation>aufbewahrt:</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message>
        <source>is not a BMP file</source>
        <translation>ist keine BMP-Datei</translation>
    </message>
    <message>
        <source>is cut short (%1 of %2 bytes)</source>
        <translation>ist abgeschnitten (%1 von %2 Bytes)</translation>
    </message>
    <message>
        <source>none fits (%1)</source>
        <extracomment>%1 is why (no desktop named, ...)</extracomment>
        <translation>keins passt (%1)</translation>
    </message>
    <message>
        <source>no way to set the wallpaper on this desktop: set WallpaperCommand in %1, for example WallpaperCommand=feh --bg-scale %f.</source>
        <translation>auf diesem Desktop lässt sich das Hintergrundbild nicht setzen: tragen Sie WallpaperCommand in %1 ein, zum Beispiel WallpaperCommand=feh --bg-scale %f.</translation>
    </message>
    <message>
        <source>%1, because %2</source>
        <extracomment>%1 is the backend&apos;s name (gnome, xfce, ...), which stays English; %2 is why</extracomment>
        <translation>%1, Grund: %2</translation>
    </message>
    <message>
        <source>no display (the wallpaper is made at 1920x1080)</source>
        <translation>keine Anzeige (das Hintergrundbild wird in 1920x1080 gemacht)</translation>
    </message>
    <message>
        <source>%1 %2x%3 at %4,%5%6</source>
        <extracomment>%1 monitor name, %2x%3 its size, %4,%5 its position, %6 the &quot; (primary)&quot; below or nothing</extracomment>
        <translation>%1 %2x%3 bei %4,%5%6</translation>
    </message>
    <message>
        <source> (primary)</source>
        <translation> (Hauptbildschirm)</translation>
    </message>
    <message>
        <source>runs%1; policy &quot;%2&quot;; picture %3, installed %4</source>
        <extracomment>%1 is the &quot; (no notification area: ...)&quot; below or nothing, %2 the policy&apos;s caption, %3 a file, %4 a date</extracomment>
        <translation>läuft%1; Bildwechsel „%2“; Bild %3, eingesetzt: %4</translation>
    </message>
    <message>
        <source> (no notification area: reach it with &apos;pellucarion-diri-cli show&apos;)</source>
        <translation> (kein Benachrichtigungsfeld: erreichbar mit „pellucarion-diri-cli show“)</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keins</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>the tray program&apos;s last installation failed (%1): fix that, then run &apos;pellucarion-diri-cli redraw&apos;.</source>
        <translation>das Tray-Programm konnte das letzte Bild nicht einsetzen (%1): beheben Sie das und führen Sie dann „pellucarion-diri-cli redraw“ aus.</translation>
    </message>
    <message>
        <source>runs, but is not on the session bus</source>
        <translation>läuft, ist aber nicht am Sitzungsbus</translation>
    </message>
    <message>
        <source>the tray program runs but cannot be reached over the session bus (DBUS_SESSION_BUS_ADDRESS): end it from its menu and start it again in this session.</source>
        <translation>das Tray-Programm läuft, ist aber über den Sitzungsbus (DBUS_SESSION_BUS_ADDRESS) nicht erreichbar: beenden Sie es über sein Menü und starten Sie es in dieser Sitzung neu.</translation>
    </message>
    <message>
        <source>not running (start it: pellucarion-diri; at login: pellucarion-diri-cli autostart on)</source>
        <translation>läuft nicht (starten: pellucarion-diri; bei der Anmeldung: pellucarion-diri-cli autostart on)</translation>
    </message>
    <message>
        <source>%1 not written yet (defaults)</source>
        <translation>%1 noch nicht geschrieben (Voreinstellungen)</translation>
    </message>
    <message>
        <source>%1 is damaged (%2 bytes)</source>
        <translation>%1 ist beschädigt (%2 Bytes)</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged: delete it, and the program writes a new one the next time its window is hidden.</source>
        <translation>die Einstellungsdatei %1 ist beschädigt: löschen Sie sie, dann schreibt das Programm eine neue, wenn sein Fenster das nächste Mal verborgen wird.</translation>
    </message>
    <message>
        <source>%1 valid; picture %2, installed %3</source>
        <translation>%1 gültig; Bild %2, eingesetzt: %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keins</translation>
    </message>
    <message>
        <source>%1 not made yet</source>
        <translation>%1 noch nicht gemacht</translation>
    </message>
    <message>
        <source>%1 valid, %2x%3</source>
        <translation>%1 gültig, %2x%3</translation>
    </message>
    <message>
        <source>the wallpaper file %1 %2: run &apos;pellucarion-diri-cli redraw&apos; to make it again.</source>
        <translation>die Hintergrundbild-Datei %1 %2: „pellucarion-diri-cli redraw“ macht sie neu.</translation>
    </message>
    <message>
        <source>nothing that can be read back</source>
        <translation>nichts, was sich zurücklesen lässt</translation>
    </message>
    <message>
        <source>%1 (ours)</source>
        <translation>%1 (unseres)</translation>
    </message>
    <message>
        <source>%1 (not ours)</source>
        <translation>%1 (nicht unseres)</translation>
    </message>
    <message>
        <source>the desktop shows %1 instead of the calendar wallpaper (set behind the program&apos;s back?): run &apos;pellucarion-diri-cli redraw&apos; to set it again.</source>
        <translation>der Desktop zeigt %1 statt des Kalender-Hintergrundbilds (am Programm vorbei gesetzt?): „pellucarion-diri-cli redraw“ setzt es wieder.</translation>
    </message>
    <message>
        <source>the desktop&apos;s settings cannot be read (%1): start the desktop&apos;s settings service or run in the desktop session.</source>
        <translation>die Einstellungen des Desktops sind nicht lesbar (%1): starten Sie den Einstellungsdienst des Desktops oder rufen Sie das Programm in der Desktop-Sitzung auf.</translation>
    </message>
    <message>
        <source>cannot be read back on %1</source>
        <translation>unter %1 nicht zurückzulesen</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>nothing (the desktop showed the calendar wallpaper already)</source>
        <translation>nichts (der Desktop zeigte schon das Kalender-Hintergrundbild)</translation>
    </message>
    <message>
        <source>the desktop&apos;s own wallpaper (restore gives it back)</source>
        <translation>das eigene Hintergrundbild des Desktops (restore gibt es zurück)</translation>
    </message>
    <message>
        <source>all is well</source>
        <translation>alles in Ordnung</translation>
    </message>
    <message>
        <source>No monitors reported (wallpaper set by %1): one wallpaper of %2x%3</source>
        <extracomment>%1 is the backend&apos;s name (gnome, xfce, none, ...), which stays English; %2x%3 the size</extracomment>
        <translation>Keine Bildschirme gemeldet (Hintergrundbild gesetzt von %1): ein Hintergrundbild mit %2x%3</translation>
    </message>
    <message>
        <source>Monitors reported by %1 (wallpaper set by %2):</source>
        <extracomment>%1 is who reported them (RandR, sway, Plasma, Qt), %2 the backend&apos;s name (gnome, xfce, ...); both stay English</extracomment>
        <translation>Bildschirme laut %1 (Hintergrundbild gesetzt von %2):</translation>
    </message>
    <message>
        <source>all monitors, spanned</source>
        <translation>alle Bildschirme, überspannt</translation>
    </message>
    <message>
        <source>the tray program did not end; end it from its menu (Exit), then run restore again</source>
        <translation>das Tray-Programm hat sich nicht beendet; beenden Sie es über sein Menü (Beenden) und rufen Sie restore dann erneut auf</translation>
    </message>
    <message>
        <source>tray program ended</source>
        <translation>Tray-Programm beendet</translation>
    </message>
    <message>
        <source>no desktop whose wallpaper the program sets was found here</source>
        <translation>hier wurde kein Desktop gefunden, dessen Hintergrundbild das Programm setzt</translation>
    </message>
    <message>
        <source>nothing to restore on %1: it forgets the wallpaper at logout, so the next login shows its own again</source>
        <extracomment>%1 is the backend&apos;s name (sway, x11, ...), which stays English</extracomment>
        <translation>unter %1 gibt es nichts zurückzugeben: es vergisst das Hintergrundbild beim Abmelden, die nächste Anmeldung zeigt also wieder sein eigenes</translation>
    </message>
    <message>
        <source>nothing to restore on %1: the program cannot read what it showed</source>
        <translation>unter %1 gibt es nichts zurückzugeben: das Programm kann nicht lesen, was es zeigte</translation>
    </message>
    <message>
        <source>no wallpaper of %1 was kept (%2): the program has not changed it, or it was restored already</source>
        <extracomment>%1 is the backend&apos;s name (gnome, xfce, ...), %2 the file it would be kept in</extracomment>
        <translation>kein Hintergrundbild von %1 aufbewahrt (%2): das Programm hat es nicht geändert, oder es wurde schon zurückgegeben</translation>
    </message>
    <message>
        <source>nothing to give back on %1: it showed the calendar wallpaper already when the program first changed it; choose a wallpaper in the desktop&apos;s settings</source>
        <translation>unter %1 gibt es nichts zurückzugeben: es zeigte schon das Kalender-Hintergrundbild, als das Programm es zum ersten Mal änderte; wählen Sie ein Hintergrundbild in den Einstellungen des Desktops</translation>
    </message>
    <message>
        <source>restored the wallpaper of %1</source>
        <extracomment>%1 is the backend&apos;s name (gnome, xfce, ...)</extracomment>
        <translation>Hintergrundbild von %1 zurückgegeben</translation>
    </message>
    <message>
        <source>no tray program runs, and none is installed at %1</source>
        <translation>kein Tray-Programm läuft, und unter %1 ist keins installiert</translation>
    </message>
    <message>
        <source>cannot start %1</source>
        <translation>%1 lässt sich nicht starten</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <comment>after a file&apos;s name</comment>
        <translation>ist nicht lesbar: %1</translation>
    </message>
    <message>
        <source>cannot be used: %1</source>
        <translation>nicht verwendbar: %1</translation>
    </message>
    <message>
        <source>the kept wallpaper cannot be used (%1): restore cannot give the desktop&apos;s own wallpaper back; move the file away.</source>
        <translation>das aufbewahrte Hintergrundbild ist nicht verwendbar (%1): restore kann das eigene Hintergrundbild des Desktops nicht zurückgeben; verschieben Sie die Datei.</translation>
    </message>
    <message>
        <source>the kept wallpaper of %1 cannot be given back, nothing was changed: %2</source>
        <extracomment>%1 is the backend&apos;s name (gnome, xfce, ...), %2 the file and what is wrong with it</extracomment>
        <translation>das aufbewahrte Hintergrundbild von %1 kann nicht zurückgegeben werden, nichts wurde geändert: %2</translation>
    </message>
    <message>
        <source>events:</source>
        <translation>Termine:</translation>
    </message>
    <message>
        <source>the event source %1 cannot be read (%2): fix it or take it out of EventSources in %3.</source>
        <translation>die Terminquelle %1 lässt sich nicht lesen (%2): beheben Sie das oder nehmen Sie sie aus EventSources in %3 heraus.</translation>
    </message>
    <message>
        <source>%1: one event</source>
        <extracomment>%1 is an event source (a file or a folder)</extracomment>
        <translation>%1: ein Termin</translation>
    </message>
    <message>
        <source>%1: %2 events</source>
        <extracomment>%1 is an event source (a file or a folder), %2 a number other than one</extracomment>
        <translation>%1: %2 Termine</translation>
    </message>
    <message>
        <source>%1: and %2 more skipped</source>
        <extracomment>%1 is an event source, %2 how many more events or files were skipped</extracomment>
        <translation>%1: und %2 weitere übersprungen</translation>
    </message>
    <message>
        <source>--days takes a number of days from 1 to %1</source>
        <extracomment>%1 is the largest number of days</extracomment>
        <translation>--days nimmt eine Zahl von Tagen von 1 bis %1</translation>
    </message>
    <message>
        <source>no event sources: give --events FILE or set EventSources in the settings</source>
        <translation>keine Terminquellen: geben Sie --events DATEI an oder setzen Sie EventSources in den Einstellungen</translation>
    </message>
    <message>
        <source>List the occurrences of the events in a window of days</source>
        <translation>Die Vorkommen der Termine in einem Fenster von Tagen auflisten</translation>
    </message>
    <message>
        <source>Lists the occurrences of the events of the event sources that overlap the window of N days
from DATE, one a line, sorted by start: START, END and SUMMARY separated by tabs, in local
time as YYYY-MM-DDTHH:MM, or YYYY-MM-DD for all-day events; END is exclusive. The sources
are the --events given, else EventSources in the settings.

A damaged event or file is skipped with a line on stderr and the rest is listed; the exit
status is 1 when a source could not be read at all.</source>
        <translation>Listet die Vorkommen der Termine der Terminquellen, die das Fenster von N Tagen ab DATE
überschneiden, eines je Zeile, nach Beginn sortiert: START, END und SUMMARY durch Tabulatoren
getrennt, in Ortszeit als YYYY-MM-DDTHH:MM oder YYYY-MM-DD für ganztägige Termine; END gehört
nicht mehr dazu. Die Quellen sind die angegebenen --events, sonst EventSources in den
Einstellungen.

Ein beschädigter Termin oder eine beschädigte Datei wird mit einer Zeile auf stderr übersprungen
und der Rest aufgelistet; der Rückgabewert ist 1, wenn eine Quelle gar nicht gelesen werden konnte.</translation>
    </message>
    <message>
        <source>the first day of the window (default: today)</source>
        <translation>der erste Tag des Fensters (Vorgabe: heute)</translation>
    </message>
    <message>
        <source>the number of days of the window (default: 30)</source>
        <translation>die Zahl der Tage des Fensters (Vorgabe: 30)</translation>
    </message>
    <message>
        <source>The calendar flags&apos; defaults: sunday, no week numbers, top-right, 80; the saved
calendar settings and EventSources are not read, so that a script gets the same
picture anywhere.</source>
        <translation>Vorgaben der Kalender-Flags: sunday, keine Kalenderwochen, top-right, 80; die gespeicherten
Kalendereinstellungen und EventSources werden nicht gelesen, damit ein Skript überall
dasselbe Bild erhält.</translation>
    </message>
    <message>
        <source>--store-secret takes an http, https or webcal address</source>
        <translation>--store-secret nimmt eine http-, https- oder webcal-Adresse</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>die Standardeingabe lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the secret store did not keep it: %1</source>
        <extracomment>%1 is the secret store&apos;s own words</extracomment>
        <translation>der Schlüsselbund hat es nicht behalten: %1</translation>
    </message>
    <message>
        <source>keep the password of ADDRESS (the user name is in it), or its token, read from standard input, in the desktop&apos;s secret store; nothing listed</source>
        <translation>das Passwort von ADRESSE (der Benutzername steht darin) oder ihr Token von der Standardeingabe lesen und im Schlüsselbund des Desktops ablegen; nichts wird aufgelistet</translation>
    </message>
    <message>
        <source>%1: fetched %2, changed %3</source>
        <extracomment>%1 is a calendar&apos;s address, %2 when it was last fetched, %3 when its copy last changed</extracomment>
        <translation>%1: abgerufen %2, geändert %3</translation>
    </message>
    <message>
        <source>an .ics file, a folder of them, an http, https or webcal address, or eds: (the desktop&apos;s calendars); holidays:SOURCE for holidays; repeatable; replaces EventSources</source>
        <translation>eine .ics-Datei, ein Ordner davon, eine http-, https- oder webcal-Adresse oder eds: (die Kalender des Desktops); holidays:SOURCE für Feiertage; wiederholbar; ersetzt EventSources</translation>
    </message>
    <message>
        <source>calendar:</source>
        <translation>Kalender:</translation>
    </message>
    <message>
        <source>%1: no font family &apos;%2&apos; is installed; the calendar uses its default font</source>
        <extracomment>%1 is the setting&apos;s name, %2 a font family</extracomment>
        <translation>%1: keine Schriftfamilie „%2“ installiert; der Kalender nimmt seine Standardschrift</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a colour as #rrggbb; the calendar uses its own</source>
        <extracomment>%1 is the setting&apos;s name, %2 its value</extracomment>
        <translation>%1: „%2“ ist keine Farbe der Form #rrggbb; der Kalender nimmt seine eigene</translation>
    </message>
    <message>
        <source>1, 2 or 3 months: this one and the next ones (default 1)</source>
        <translation>1, 2 oder 3 Monate: dieser und die folgenden (Standard 1)</translation>
    </message>
    <message>
        <source>an installed font family for the calendar (fc-list : family)</source>
        <translation>eine installierte Schriftfamilie für den Kalender (fc-list : family)</translation>
    </message>
    <message>
        <source>the colour of the month and year</source>
        <translation>die Farbe von Monat und Jahr</translation>
    </message>
    <message>
        <source>the colour of the weekday names and week numbers</source>
        <translation>die Farbe der Wochentage und Kalenderwochen</translation>
    </message>
    <message>
        <source>the colour of the day numbers</source>
        <translation>die Farbe der Tageszahlen</translation>
    </message>
    <message>
        <source>the colour of today&apos;s frame</source>
        <translation>die Farbe des Rahmens um heute</translation>
    </message>
    <message>
        <source>the colour of the holidays&apos; numbers</source>
        <translation>die Farbe der Feiertage</translation>
    </message>
    <message>
        <source>the colour of the mark under a day with events</source>
        <translation>die Farbe der Marke unter einem Tag mit Terminen</translation>
    </message>
    <message>
        <source>%1 takes a colour as #rrggbb, not &apos;%2&apos;</source>
        <translation>%1 nimmt eine Farbe der Form #rrggbb, nicht „%2“</translation>
    </message>
    <message>
        <source>%1: no font family &apos;%2&apos; is installed</source>
        <translation>%1: keine Schriftfamilie „%2“ installiert</translation>
    </message>
    <message>
        <source>off, or auto: the box&apos;s shade and the calendar&apos;s colours chosen from the picture so that every text stays legible</source>
        <translation>aus oder auto: die Tönung des Kastens und die Farben des Kalenders nach dem Bild gewählt, damit jeder Text lesbar bleibt</translation>
    </message>
    <message>
        <source>last set:</source>
        <translation>zuletzt gesetzt:</translation>
    </message>
    <message>
        <source>an unknown desktop</source>
        <translation>ein unbekannter Desktop</translation>
    </message>
    <message>
        <source>%1, %2 (files reused)</source>
        <extracomment>%1 a date and time, %2 the desktop&apos;s name (X11 root window, sway, ...)</extracomment>
        <translation>%1, %2 (Dateien wiederverwendet)</translation>
    </message>
    <message>
        <source>%1, %2 (composed)</source>
        <translation>%1, %2 (neu erstellt)</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>nicht vermerkt</translation>
    </message>
    <message>
        <source>for the desktop&apos;s light or dark style: dark darkens the whole picture before the calendar is laid on it (default: light)</source>
        <translation>für den hellen oder dunklen Stil des Desktops: dunkel verdunkelt das ganze Bild, bevor der Kalender darauf kommt (Standard: hell)</translation>
    </message>
</context>
<context>
    <name>DesktopError</name>
    <message>
        <source>The wallpaper command is empty.</source>
        <translation>Der Hintergrundbild-Befehl ist leer.</translation>
    </message>
    <message>
        <source>The wallpaper path is not valid UTF-8, so no command can be given it.</source>
        <translation>Der Pfad des Hintergrundbilds ist kein gültiges UTF-8, daher kann ihn kein Befehl erhalten.</translation>
    </message>
    <message>
        <source>Could not start the wallpaper command %1: %2</source>
        <translation>Der Hintergrundbild-Befehl %1 ließ sich nicht starten: %2</translation>
    </message>
    <message>
        <source>The wallpaper command %1 was stopped: the program is ending.</source>
        <translation>Der Hintergrundbild-Befehl %1 wurde abgebrochen: das Programm wird beendet.</translation>
    </message>
    <message>
        <source>The wallpaper command %1 did not finish within 30 seconds.</source>
        <translation>Der Hintergrundbild-Befehl %1 ist nicht innerhalb von 30 Sekunden fertig geworden.</translation>
    </message>
    <message>
        <source>The wallpaper command %1 crashed. %2</source>
        <translation>Der Hintergrundbild-Befehl %1 ist abgestürzt. %2</translation>
    </message>
    <message>
        <source>The wallpaper command %1 failed (exit status %2). %3</source>
        <translation>Der Hintergrundbild-Befehl %1 ist fehlgeschlagen (Exit-Status %2). %3</translation>
    </message>
    <message>
        <source>The settings schema %1 is not installed.</source>
        <translation>Das Einstellungsschema %1 ist nicht installiert.</translation>
    </message>
    <message>
        <source>The kept value of %1 cannot be read: %2</source>
        <translation>Der aufbewahrte Wert von %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>%1 %2 cannot be changed (it may be locked by the administrator).</source>
        <translation>%1 %2 lässt sich nicht ändern (vielleicht hat der Administrator es gesperrt).</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s shell did not answer: %1</source>
        <translation>Die Shell von KDE Plasma hat nicht geantwortet: %1</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s shell gave an answer that is not a list of desktops.</source>
        <translation>Die Shell von KDE Plasma gab eine Antwort, die keine Liste von Arbeitsflächen ist.</translation>
    </message>
    <message>
        <source>XFCE&apos;s settings service (xfconfd) did not answer: %1</source>
        <translation>Der Einstellungsdienst von XFCE (xfconfd) hat nicht geantwortet: %1</translation>
    </message>
    <message>
        <source>XFCE: could not put back %1: %2</source>
        <translation>XFCE: %1 ließ sich nicht wiederherstellen: %2</translation>
    </message>
    <message>
        <source>No wallpaper backend was chosen.</source>
        <translation>Es wurde kein Weg gewählt, das Hintergrundbild zu setzen.</translation>
    </message>
    <message>
        <source>No way to set the wallpaper on this desktop (XDG_CURRENT_DESKTOP=%1): set %2 in %3, for example %2=&quot;feh --bg-scale %f&quot;.</source>
        <translation>Auf diesem Desktop lässt sich das Hintergrundbild nicht setzen (XDG_CURRENT_DESKTOP=%1): tragen Sie %2 in %3 ein, zum Beispiel %2=&quot;feh --bg-scale %f&quot;.</translation>
    </message>
    <message>
        <source>%1 takes one picture for all monitors, and none was made.</source>
        <translation>%1 nimmt ein Bild für alle Monitore, und es wurde keines gemacht.</translation>
    </message>
    <message>
        <source>%1&apos;s settings schema %2 is not installed.</source>
        <translation>Das Einstellungsschema %2 von %1 ist nicht installiert.</translation>
    </message>
    <message>
        <source>GSettings has no place to keep the wallpaper setting (install dconf-gsettings-backend).</source>
        <translation>GSettings hat keinen Ort, um die Hintergrundbild-Einstellung zu speichern (installieren Sie dconf-gsettings-backend).</translation>
    </message>
    <message>
        <source>%1 (the path is not valid UTF-8)</source>
        <translation>%1 (der Pfad ist kein gültiges UTF-8)</translation>
    </message>
    <message>
        <source>%1&apos;s wallpaper setting was not saved: the settings service (dconf) could not be reached over the D-Bus session bus.</source>
        <translation>Die Hintergrundbild-Einstellung von %1 wurde nicht gespeichert: der Einstellungsdienst (dconf) war über den D-Bus-Sitzungsbus nicht erreichbar.</translation>
    </message>
    <message>
        <source>%1&apos;s wallpaper setting %2 %3 cannot be changed (it may be locked by the administrator).</source>
        <translation>Die Hintergrundbild-Einstellung %2 %3 von %1 lässt sich nicht ändern (vielleicht hat der Administrator sie gesperrt).</translation>
    </message>
    <message>
        <source>KDE Plasma: no D-Bus session bus (%1).</source>
        <translation>KDE Plasma: kein D-Bus-Sitzungsbus (%1).</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s shell did not take the wallpaper: %1</source>
        <translation>Die Shell von KDE Plasma hat das Hintergrundbild nicht angenommen: %1</translation>
    </message>
    <message>
        <source>sway: could not send the command: %1</source>
        <translation>sway: der Befehl ließ sich nicht senden: %1</translation>
    </message>
    <message>
        <source>sway did not answer within %1 seconds.</source>
        <translation>sway hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>sway closed its IPC connection.</source>
        <translation>sway hat seine IPC-Verbindung geschlossen.</translation>
    </message>
    <message>
        <source>sway: SWAYSOCK is not set, so sway cannot be reached.</source>
        <translation>sway: SWAYSOCK ist nicht gesetzt, daher ist sway nicht erreichbar.</translation>
    </message>
    <message>
        <source>sway: the socket path in SWAYSOCK is too long.</source>
        <translation>sway: der Socket-Pfad in SWAYSOCK ist zu lang.</translation>
    </message>
    <message>
        <source>sway: cannot connect to %1: %2</source>
        <translation>sway: keine Verbindung zu %1: %2</translation>
    </message>
    <message>
        <source>sway sent an answer that is not sway IPC.</source>
        <translation>sway hat eine Antwort gesendet, die kein sway-IPC ist.</translation>
    </message>
    <message>
        <source>sway sent no result for the wallpaper command.</source>
        <translation>sway hat kein Ergebnis für den Hintergrundbild-Befehl gesendet.</translation>
    </message>
    <message>
        <source>sway refused the wallpaper: %1</source>
        <translation>sway hat das Hintergrundbild abgelehnt: %1</translation>
    </message>
    <message>
        <source>swaybg is not installed; it draws the wallpaper on this Wayland desktop.</source>
        <translation>swaybg ist nicht installiert; es zeichnet das Hintergrundbild auf diesem Wayland-Desktop.</translation>
    </message>
    <message>
        <source>swaybg needs a Wayland session (WAYLAND_DISPLAY is not set).</source>
        <translation>swaybg braucht eine Wayland-Sitzung (WAYLAND_DISPLAY ist nicht gesetzt).</translation>
    </message>
    <message>
        <source>The wallpaper path is not valid UTF-8, so swaybg cannot be given it.</source>
        <translation>Der Pfad des Hintergrundbilds ist kein gültiges UTF-8, daher kann swaybg ihn nicht erhalten.</translation>
    </message>
    <message>
        <source>Could not start swaybg.</source>
        <translation>swaybg ließ sich nicht starten.</translation>
    </message>
    <message>
        <source>swaybg stopped at once: the compositor may not support it.</source>
        <translation>swaybg hat sofort aufgehört: der Compositor unterstützt es vielleicht nicht.</translation>
    </message>
    <message>
        <source>sway cannot take a wallpaper path with control characters: %1</source>
        <translation>sway kann keinen Hintergrundbild-Pfad mit Steuerzeichen annehmen: %1</translation>
    </message>
    <message>
        <source>sway: the output name %1 cannot be given to sway safely.</source>
        <translation>sway: der Ausgabename %1 lässt sich sway nicht sicher übergeben.</translation>
    </message>
    <message>
        <source>sway: an output without a name.</source>
        <translation>sway: eine Ausgabe ohne Namen.</translation>
    </message>
    <message>
        <source>Cannot read the wallpaper file %1: %2</source>
        <translation>Die Hintergrundbild-Datei %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>The wallpaper file %1 is not a picture that can be shown.</source>
        <translation>Die Hintergrundbild-Datei %1 ist kein Bild, das sich anzeigen lässt.</translation>
    </message>
    <message>
        <source>Cannot open the X display %1.</source>
        <translation>Die X-Anzeige %1 lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>The X display&apos;s colour format (depth %1) is not supported for the wallpaper.</source>
        <translation>Das Farbformat der X-Anzeige (Tiefe %1) wird für das Hintergrundbild nicht unterstützt.</translation>
    </message>
    <message>
        <source>The X server did not create the wallpaper atoms.</source>
        <translation>Der X-Server hat die Atome für das Hintergrundbild nicht angelegt.</translation>
    </message>
    <message>
        <source>The X server closed the connection while the wallpaper was set.</source>
        <translation>Der X-Server hat die Verbindung geschlossen, während das Hintergrundbild gesetzt wurde.</translation>
    </message>
    <message>
        <source>XFCE: the wallpaper path is not valid UTF-8, xfconf cannot store it.</source>
        <translation>XFCE: der Pfad des Hintergrundbilds ist kein gültiges UTF-8, xfconf kann ihn nicht speichern.</translation>
    </message>
    <message>
        <source>XFCE: no D-Bus session bus (%1).</source>
        <translation>XFCE: kein D-Bus-Sitzungsbus (%1).</translation>
    </message>
    <message>
        <source>XFCE: no desktop backdrop was found in xfconf and no monitor to make one for.</source>
        <translation>XFCE: in xfconf wurde kein Desktop-Hintergrund gefunden und kein Monitor, für den einer angelegt werden könnte.</translation>
    </message>
    <message>
        <source>XFCE: could not set %1: %2</source>
        <translation>XFCE: %1 ließ sich nicht setzen: %2</translation>
    </message>
    <message>
        <source>not one of the values the setting takes</source>
        <translation>keiner der Werte, die die Einstellung annimmt</translation>
    </message>
    <message>
        <source>%1 is missing or not of its kind</source>
        <extracomment>%1 names the part of the kept state that is wrong, such as a settings key</extracomment>
        <translation>%1 fehlt oder ist nicht von seiner Art</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>too large to be a kept wallpaper</source>
        <translation>zu groß für ein aufbewahrtes Hintergrundbild</translation>
    </message>
    <message>
        <source>not a kept wallpaper (%1)</source>
        <translation>kein aufbewahrtes Hintergrundbild (%1)</translation>
    </message>
</context>
<context>
    <name>DesktopSession</name>
    <message>
        <source>the WallpaperCommand setting is set</source>
        <translation>die Einstellung WallpaperCommand ist gesetzt</translation>
    </message>
    <message>
        <source>%1=%2 names it</source>
        <translation>%1=%2 nennt ihn</translation>
    </message>
    <message>
        <source>no desktop named; SWAYSOCK is set</source>
        <translation>kein Desktop genannt; SWAYSOCK ist gesetzt</translation>
    </message>
    <message>
        <source>no desktop named; org.kde.plasmashell is on the session bus</source>
        <translation>kein Desktop genannt; org.kde.plasmashell ist am Sitzungsbus</translation>
    </message>
    <message>
        <source>no desktop named; org.xfce.xfdesktop is on the session bus</source>
        <translation>kein Desktop genannt; org.xfce.xfdesktop ist am Sitzungsbus</translation>
    </message>
    <message>
        <source>no desktop named; a Wayland display, and swaybg is installed</source>
        <translation>kein Desktop genannt; eine Wayland-Anzeige, und swaybg ist installiert</translation>
    </message>
    <message>
        <source>no desktop named or found running; an X display</source>
        <translation>kein Desktop genannt oder laufend gefunden; eine X-Anzeige</translation>
    </message>
    <message>
        <source>no desktop named, none found running, no display</source>
        <translation>kein Desktop genannt, keiner laufend gefunden, keine Anzeige</translation>
    </message>
</context>
<context>
    <name>DirectoryListBox</name>
    <message>
        <source>Cannot change to directory %1</source>
        <translation>Der Ordner %1 lässt sich nicht öffnen</translation>
    </message>
</context>
<context>
    <name>DriveComboBox</name>
    <message>
        <source>The mounted volumes did not answer (a network drive that is gone?); only / is listed.</source>
        <translation>Die eingehängten Laufwerke haben nicht geantwortet (ein Netzlaufwerk, das nicht mehr da ist?); nur / wird aufgeführt.</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <source>is not an iCalendar file</source>
        <translation>ist keine iCalendar-Datei</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>an event is cut short (no END:VEVENT) and skipped</source>
        <translation>ein Termin bricht ab (kein END:VEVENT) und wird übersprungen</translation>
    </message>
    <message>
        <source>without a name</source>
        <translation>ohne Namen</translation>
    </message>
    <message>
        <source>event &quot;%1&quot; skipped: %2</source>
        <extracomment>%1 is the event&apos;s summary or UID, %2 why it is skipped</extracomment>
        <translation>Termin „%1“ übersprungen: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>er lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>it has no start (DTSTART)</source>
        <translation>er hat keinen Beginn (DTSTART)</translation>
    </message>
    <message>
        <source>its start (DTSTART) cannot be read</source>
        <translation>sein Beginn (DTSTART) lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>it ends before it starts</source>
        <translation>er endet, bevor er beginnt</translation>
    </message>
    <message>
        <source>its rule (RRULE) cannot be read</source>
        <translation>seine Regel (RRULE) lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>event &quot;%1&quot;: unknown time zone %2, taken as local time</source>
        <extracomment>%1 is the event&apos;s summary, %2 a time zone&apos;s name from the file</extracomment>
        <translation>Termin „%1“: unbekannte Zeitzone %2, als Ortszeit genommen</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>is larger than %1 MiB</source>
        <translation>ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>event &quot;%1&quot; repeats too often: only its first %2 occurrences in the window are kept</source>
        <extracomment>%1 is the event&apos;s summary, %2 the number of occurrences kept</extracomment>
        <translation>Termin „%1“ wiederholt sich zu oft: nur seine ersten %2 Vorkommen im Fenster bleiben</translation>
    </message>
    <message>
        <source>event &quot;%1&quot;: its rule (RRULE) cannot be followed, only its first occurrence is kept</source>
        <translation>Termin „%1“: seiner Regel (RRULE) lässt sich nicht folgen, nur sein erstes Vorkommen bleibt</translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation>der Ordner lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>only http, https and webcal addresses are read</source>
        <translation>nur http-, https- und webcal-Adressen werden gelesen</translation>
    </message>
    <message>
        <source>not fetched yet</source>
        <translation>noch nicht abgerufen</translation>
    </message>
    <message>
        <source>cannot be fetched: %1</source>
        <translation>lässt sich nicht abrufen: %1</translation>
    </message>
    <message>
        <source>the last fetch failed (%1); the copy of %2 is used</source>
        <extracomment>%1 is what went wrong (the server&apos;s or the network&apos;s words), %2 when the copy was fetched</extracomment>
        <translation>der letzte Abruf ist fehlgeschlagen (%1); die Kopie vom %2 wird verwendet</translation>
    </message>
    <message>
        <source>the desktop&apos;s calendars cannot be read: their module cannot be loaded (%1)</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>die Kalender des Desktops lassen sich nicht lesen: ihr Modul lässt sich nicht laden (%1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s calendars (Evolution Data Server) are not running</source>
        <translation>die Kalender des Desktops (Evolution Data Server) laufen nicht</translation>
    </message>
    <message>
        <source>the desktop&apos;s calendars (Evolution Data Server) do not answer (waited %1 seconds)</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>die Kalender des Desktops (Evolution Data Server) antworten nicht (%1 Sekunden gewartet)</translation>
    </message>
    <message>
        <source>the desktop&apos;s calendars (Evolution Data Server) cannot be reached: %1</source>
        <extracomment>%1 is the service&apos;s own words</extracomment>
        <translation>die Kalender des Desktops (Evolution Data Server) sind nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>no calendar of the desktop is named %1 or has that UID (it has none)</source>
        <extracomment>%1 is the calendar&apos;s name or UID asked for</extracomment>
        <translation>kein Kalender des Desktops heißt %1 oder hat diese UID (es gibt keinen)</translation>
    </message>
    <message>
        <source>no calendar of the desktop is named %1 or has that UID (it has: %2)</source>
        <extracomment>%1 is the calendar&apos;s name or UID asked for, %2 the names of the calendars there are</extracomment>
        <translation>kein Kalender des Desktops heißt %1 oder hat diese UID (es gibt: %2)</translation>
    </message>
    <message>
        <source>does not answer (waited %1 seconds)</source>
        <extracomment>of one of the desktop&apos;s calendars; %1 is a number of seconds</extracomment>
        <translation>antwortet nicht (%1 Sekunden gewartet)</translation>
    </message>
</context>
<context>
    <name>InstallError</name>
    <message>
        <source>Cannot make a wallpaper of %1: %2</source>
        <translation>Aus %1 lässt sich kein Hintergrundbild machen: %2</translation>
    </message>
    <message>
        <source>Cannot save the wallpaper of %1: %2</source>
        <translation>Das Hintergrundbild von %1 lässt sich nicht speichern: %2</translation>
    </message>
    <message>
        <source>Cannot set the desktop wallpaper: %1</source>
        <translation>Das Hintergrundbild des Desktops lässt sich nicht setzen: %1</translation>
    </message>
    <message>
        <source>the collection directory does not answer (is it on a network drive that is gone?)</source>
        <translation>der Ordner der Sammlung antwortet nicht (liegt er auf einem Netzlaufwerk, das nicht mehr da ist?)</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>About / Help</source>
        <translation>Info / Hilfe</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Contact address</source>
        <translation>Kontaktadresse</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Visit Home</source>
        <translation>Homepage besuchen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Display Help</source>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>Display Online Help - may be NEWER!</source>
        <translation>Online-Hilfe anzeigen – vielleicht NEUER!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TFormAddress</name>
    <message>
        <source>Calendar address</source>
        <translation>Kalenderadresse</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s secret store, never in the settings.</source>
        <translation>Das Passwort kommt in den Schlüsselbund des Desktops, nie in die Einstellungen.</translation>
    </message>
    <message>
        <source>An http, https or webcal address of an iCalendar file.</source>
        <translation>Eine http-, https- oder webcal-Adresse einer iCalendar-Datei.</translation>
    </message>
</context>
<context>
    <name>TFormCalendar</name>
    <message>
        <source>Week starts on</source>
        <translation>Wochenbeginn</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>As the language has it</source>
        <translation>Wie in der Sprache üblich</translation>
    </message>
    <message>
        <source>Click for the first day of the week</source>
        <translation>Klicken für den ersten Tag der Woche</translation>
    </message>
    <message>
        <source>Week numbers</source>
        <translation>Kalenderwochen</translation>
    </message>
    <message>
        <source>Show ISO week numbers</source>
        <translation>ISO-Kalenderwochen zeigen</translation>
    </message>
    <message>
        <source>Click to switch week numbers</source>
        <translation>Klicken: Kalenderwochen ein oder aus</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Ecke</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Click to move the calendar to the next corner</source>
        <translation>Klicken, um den Kalender in die nächste Ecke zu setzen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Click to change the calendar&apos;s size</source>
        <translation>Klicken, um die Größe des Kalenders zu ändern</translation>
    </message>
    <message>
        <source>Calendar options</source>
        <translation>Kalenderoptionen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close Calendar options</source>
        <translation>Kalenderoptionen schließen</translation>
    </message>
    <message>
        <source>The setting could not be saved to %1. It stays in effect until the program ends.</source>
        <translation>Die Einstellung konnte nicht in %1 gespeichert werden. Sie gilt weiter, bis das Programm endet.</translation>
    </message>
    <message>
        <source>Cannot show %1 in the preview: %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the decoder&apos;s own words (English).</extracomment>
        <translation>%1 kann in der Vorschau nicht gezeigt werden: %2</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Terminliste</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Event titles</source>
        <translation>Mit Titeln</translation>
    </message>
    <message>
        <source>Days and times only</source>
        <translation>Nur Tage und Zeiten</translation>
    </message>
    <message>
        <source>Click for what the list of coming events beside the calendar shows</source>
        <translation>Klicken, um zu wählen, was die Liste der kommenden Termine zeigt</translation>
    </message>
    <message>
        <source>Days ahead</source>
        <translation>Tage voraus</translation>
    </message>
    <message>
        <source>Click for how many days the agenda looks ahead, today the first</source>
        <translation>Klicken, um zu wählen, wie viele Tage die Terminliste vorausschaut, heute als erster</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Datei…</translation>
    </message>
    <message>
        <source>Add an iCalendar file (.ics)</source>
        <translation>Eine iCalendar-Datei (.ics) hinzufügen</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Ordner…</translation>
    </message>
    <message>
        <source>Add a folder of .ics files, one event a file</source>
        <translation>Einen Ordner von .ics-Dateien hinzufügen, ein Termin je Datei</translation>
    </message>
    <message>
        <source>Add address…</source>
        <translation>Adresse…</translation>
    </message>
    <message>
        <source>Add a calendar published at an http, https or webcal address</source>
        <translation>Einen Kalender unter einer http-, https- oder webcal-Adresse hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove the selected calendar from the list</source>
        <translation>Den gewählten Kalender aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>Draw the days of the selected calendar as holidays</source>
        <translation>Die Tage des gewählten Kalenders als Feiertage zeichnen</translation>
    </message>
    <message>
        <source>%1 (holidays)</source>
        <extracomment>A calendar whose days are drawn as holidays; %1 is its file, folder or address.</extracomment>
        <translation>%1 (Feiertage)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a calendar&apos;s file, folder or address, %2 the first thing wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The calendars could not be saved to %1.</source>
        <translation>Die Kalender konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Add a calendar file</source>
        <translation>Kalenderdatei hinzufügen</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics *.ICS)</source>
        <translation>iCalendar-Dateien (*.ics *.ICS)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Add a folder of calendar files</source>
        <translation>Ordner mit Kalenderdateien hinzufügen</translation>
    </message>
    <message>
        <source>Folder of calendar files</source>
        <translation>Ordner mit Kalenderdateien</translation>
    </message>
    <message>
        <source>This is not an http, https or webcal address.</source>
        <translation>Das ist keine http-, https- oder webcal-Adresse.</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop&apos;s secret store: %1</source>
        <extracomment>%1 is the secret store&apos;s own words.</extracomment>
        <translation>Das Passwort konnte nicht im Schlüsselbund des Desktops abgelegt werden: %1</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Click for how many months it shows: this one and the next</source>
        <translation>Klicken für die Zahl der Monate: dieser und die folgenden</translation>
    </message>
    <message>
        <source>Month and year</source>
        <translation>Monat und Jahr</translation>
    </message>
    <message>
        <source>Weekday names</source>
        <translation>Wochentage</translation>
    </message>
    <message>
        <source>Day numbers</source>
        <translation>Tageszahlen</translation>
    </message>
    <message>
        <source>Today&apos;s frame</source>
        <translation>Rahmen um heute</translation>
    </message>
    <message>
        <source>Days with events</source>
        <translation>Tage mit Terminen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>The font the calendar is drawn in</source>
        <translation>Die Schrift, in der der Kalender gezeichnet wird</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>The calendar&apos;s own font, as designed.</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Click to choose the colour of: %1</source>
        <translation>Klicken, um die Farbe zu wählen: %1</translation>
    </message>
    <message>
        <source>Designed colours</source>
        <translation>Ursprüngliche Farben</translation>
    </message>
    <message>
        <source>Click to draw the calendar in its own colours again</source>
        <translation>Klicken, um den Kalender wieder in seinen eigenen Farben zu zeichnen</translation>
    </message>
    <message>
        <source>Legibility</source>
        <translation>Lesbarkeit</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Click to let the picture choose the box&apos;s shade and the colours, so that the calendar stays legible</source>
        <translation>Klicken, damit das Bild die Tönung des Kastens und die Farben wählt und der Kalender lesbar bleibt</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
</context>
<context>
    <name>TFormFull</name>
    <message>
        <source>Pellucarion Full</source>
        <extracomment>The window&apos;s name in window lists: the full edition of the program.</extracomment>
        <translation>Pellucarion Vollversion</translation>
    </message>
    <message>
        <source>A few words about full version of Pellucarion...</source>
        <translation>Ein paar Worte zur Vollversion von Pellucarion…</translation>
    </message>
    <message>
        <source>If you like this software, you should try the full version of Pellucarion! Here is a brief list of Pellucarion features:</source>
        <translation>Gefällt Ihnen das Programm? Dann probieren Sie die Vollversion von Pellucarion! Sie bietet:</translation>
    </message>
    <message>
        <source>- Easy Reminder service
- Customizable calendar font, size, style and position
- Wallpaper management from System Tray
- Larger wallpaper browser</source>
        <extracomment>Four lines of at most 371 pixels each.</extracomment>
        <translation>- Einfacher Erinnerungsdienst
- Kalenderschrift, -größe, -stil und -lage wählbar
- Hintergründe aus dem Infobereich verwalten
- Größere Bildübersicht</translation>
    </message>
    <message>
        <source>Try it now for FREE</source>
        <translation>Jetzt KOSTENLOS testen</translation>
    </message>
    <message>
        <source>No, later</source>
        <translation>Nein, später</translation>
    </message>
</context>
<context>
    <name>TFormPreview</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Click to close Preview Window</source>
        <translation>Klicken, um die Vorschau zu schließen</translation>
    </message>
</context>
<context>
    <name>TFormSelDir</name>
    <message>
        <source>Change motion pictures directory</source>
        <translation>Bildordner ändern</translation>
    </message>
    <message>
        <source>Change images collection directory</source>
        <translation>Ordner der Bildersammlung ändern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TSBox</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TrayClient</name>
    <message>
        <source>the running tray program did not answer in time</source>
        <translation>das laufende Tray-Programm hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>the tray program ended before it was done</source>
        <translation>das Tray-Programm wurde beendet, bevor es fertig war</translation>
    </message>
</context>
<context>
    <name>TrayServiceAdaptor</name>
    <message>
        <source>no pictures in &apos;%1&apos;</source>
        <translation>keine Bilder in „%1“</translation>
    </message>
    <message>
        <source>nothing to redraw: the current picture is gone and there are no pictures in &apos;%1&apos;</source>
        <translation>nichts neu zu zeichnen: das aktuelle Bild ist fort und in „%1“ sind keine Bilder</translation>
    </message>
    <message>
        <source>the wallpaper is set, but the settings file %1 could not be written</source>
        <translation>das Hintergrundbild ist gesetzt, aber die Einstellungsdatei %1 ließ sich nicht schreiben</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an absolute path</source>
        <translation>„%1“ ist kein absoluter Pfad</translation>
    </message>
    <message>
        <source>too many requests are waiting; try again when the running ones are done</source>
        <translation>zu viele Aufträge warten; versuchen Sie es wieder, wenn die laufenden fertig sind</translation>
    </message>
    <message>
        <source>the program is ending</source>
        <translation>das Programm wird beendet</translation>
    </message>
</context>
<context>
    <name>Twall</name>
    <message>
        <source>Wallpaper</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Collection directory</source>
        <translation>Ordner der Sammlung</translation>
    </message>
    <message>
        <source>Image Auto-Change policy</source>
        <translation>Automatischer Bildwechsel</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Available wallpapers:</source>
        <translation>Verfügbare Hintergründe:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Click to browse for directory</source>
        <translation>Klicken, um einen Ordner zu wählen</translation>
    </message>
    <message>
        <source>Click to adjust Changing Policy</source>
        <translation>Klicken, um den Bildwechsel einzustellen</translation>
    </message>
    <message>
        <source>Stretch wallpaper to fit the screen</source>
        <translation>Bild auf Bildschirmgröße strecken</translation>
    </message>
    <message>
        <source>Click to switch stretching</source>
        <translation>Klicken, um das Strecken an- oder auszuschalten</translation>
    </message>
    <message>
        <source>Get Cool Wallpapers</source>
        <translation>Coole Hintergründe</translation>
    </message>
    <message>
        <source>Download Cool Wallpapers from Brastelmark</source>
        <translation>Coole Hintergrundbilder von Brastelmark herunterladen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Preview selected image</source>
        <translation>Ausgewähltes Bild in der Vorschau zeigen</translation>
    </message>
    <message>
        <source>About / Help</source>
        <translation>Info / Hilfe</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Install selected image</source>
        <translation>Ausgewähltes Bild als Hintergrund verwenden</translation>
    </message>
    <message>
        <source>Upgrade to Pellucarion Full version!</source>
        <translation>Zur Vollversion von Pellucarion!</translation>
    </message>
    <message>
        <source>Click to know the features of Pellucarion Full</source>
        <translation>Klicken, um die Funktionen von Pellucarion Full kennenzulernen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Hide to System Tray</source>
        <translation>Fenster ausblenden, das Programm bleibt im Infobereich</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Warning! This will CLOSE Pellucarion!</source>
        <translation>Achtung! Das BEENDET Pellucarion!</translation>
    </message>
    <message>
        <source>Show Options</source>
        <translation>Optionen zeigen</translation>
    </message>
    <message>
        <source>Upgrade to full version</source>
        <translation>Auf die Vollversion upgraden</translation>
    </message>
    <message>
        <source>Visit Home Page</source>
        <translation>Homepage besuchen</translation>
    </message>
    <message>
        <source>Download Cool Wallpapers</source>
        <translation>Coole Hintergrundbilder herunterladen</translation>
    </message>
    <message>
        <source>Consult Online Help</source>
        <translation>Online-Hilfe lesen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1. They stay in effect until the program ends.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden. Sie gelten weiter, bis das Programm endet.</translation>
    </message>
    <message>
        <source>Hide Options</source>
        <translation>Optionen ausblenden</translation>
    </message>
    <message>
        <source>Ooops!</source>
        <translation>Hoppla!</translation>
    </message>
    <message>
        <source>Please select an image.</source>
        <translation>Bitte wählen Sie ein Bild aus.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Never Change - Use Current Image</source>
        <translation>Nie wechseln – aktuelles Bild behalten</translation>
    </message>
    <message>
        <source>Change On Startup</source>
        <translation>Beim Start wechseln</translation>
    </message>
    <message>
        <source>Change Every 30 min</source>
        <translation>Alle 30 Minuten wechseln</translation>
    </message>
    <message>
        <source>Change Every Hour</source>
        <translation>Jede Stunde wechseln</translation>
    </message>
    <message>
        <source>Change Every 6 hours</source>
        <translation>Alle 6 Stunden wechseln</translation>
    </message>
    <message>
        <source>Calendar options…</source>
        <translation>Kalenderoptionen…</translation>
    </message>
    <message>
        <source>Cannot preview %1: %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the decoder&apos;s own words (English).</extracomment>
        <translation>Keine Vorschau von %1 möglich: %2</translation>
    </message>
    <message>
        <source>The collection directory %1 does not answer (is it on a network drive that is gone?). The picture list stays empty until it does.</source>
        <translation>Der Ordner der Sammlung %1 antwortet nicht (liegt er auf einem Netzlaufwerk, das nicht mehr da ist?). Die Bilderliste bleibt leer, bis er antwortet.</translation>
    </message>
</context>
<context>
    <name>house</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>weblinks</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not open this address in a web browser:
%1</source>
        <translation>Diese Adresse ließ sich nicht im Webbrowser öffnen:
%1</translation>
    </message>
</context>
</TS>
