<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DirectoryListBox</name>
    <message>
        <source>Cannot change to directory %1</source>
        <translation>Der Ordner %1 lässt sich nicht öffnen</translation>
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
        <translation>Ablegen</translation>
    </message>
    <message>
        <source>Hide to System Tray</source>
        <translation>In den Infobereich ablegen</translation>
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
</context>
<context>
    <name>house</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
</TS>
