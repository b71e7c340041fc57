<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Cli</name>
    <message>
        <source>cannot find the tray program at %1</source>
        <translation>programme de la zone de notification introuvable à %1</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>impossible de créer %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>autostart on: %1</source>
        <translation>démarrage automatique activé : %1</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>impossible de supprimer %1</translation>
    </message>
    <message>
        <source>autostart off</source>
        <translation>démarrage automatique désactivé</translation>
    </message>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>argument inconnu « %1 »</translation>
    </message>
    <message>
        <source>Start the tray program with the desktop session</source>
        <translation>Lancer le programme de la zone de notification avec la session</translation>
    </message>
    <message>
        <source>%1 takes WIDTHxHEIGHT, each 1 to 32767, at most %2 pixels in all</source>
        <translation>%1 prend LARGEURxHAUTEUR, chacune de 1 à 32767, %2 pixels au plus en tout</translation>
    </message>
    <message>
        <source>unknown locale &apos;%1&apos;</source>
        <translation>langue inconnue « %1 »</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>the output file must end in .bmp or .png</source>
        <translation>le fichier de sortie doit finir par .bmp ou .png</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Compose the calendar wallpaper of a picture</source>
        <translation>Composer le fond d&apos;écran à calendrier d&apos;une image</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %2 picture</source>
        <translation>Pas assez de mémoire pour une image de %1 x %2</translation>
    </message>
    <message>
        <source>Writing %1 failed</source>
        <translation>L&apos;écriture de %1 a échoué</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file name</source>
        <translation>l&apos;option « %1 » demande un nom de fichier</translation>
    </message>
    <message>
        <source>Decode a picture and write it as PNG</source>
        <translation>Décoder une image et l&apos;écrire en PNG</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1 : fichier inexistant</translation>
    </message>
    <message>
        <source>Show how the wallpaper is set here, or set FILE</source>
        <translation>Montrer comment le fond d&apos;écran est changé ici, ou mettre FILE</translation>
    </message>
    <message>
        <source>no such directory &apos;%1&apos;</source>
        <translation>pas de dossier « %1 »</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a directory</source>
        <translation>« %1 » n’est pas un dossier</translation>
    </message>
    <message>
        <source>cannot read the directory &apos;%1&apos;: %2</source>
        <translation>impossible de lire le dossier « %1 » : %2</translation>
    </message>
    <message>
        <source>no pictures in &apos;%1&apos;</source>
        <translation>aucune image dans « %1 »</translation>
    </message>
    <message>
        <source>the wallpaper is set, but the settings file %1 could not be written</source>
        <translation>le fond d&apos;écran est mis, mais le fichier de réglages %1 n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>Install a picture as the calendar wallpaper</source>
        <translation>Installer une image comme fond d&apos;écran à calendrier</translation>
    </message>
    <message>
        <source>Install a random picture of the collection as the calendar wallpaper</source>
        <translation>Installer une image au hasard de la collection comme fond d&apos;écran à calendrier</translation>
    </message>
    <message>
        <source>Decode a picture and resample it</source>
        <translation>Décoder une image et la rééchantillonner</translation>
    </message>
    <message>
        <source>Try &apos;pellucarion-diri-cli %1 --help&apos;.</source>
        <translation>Essayez « pellucarion-diri-cli %1 --help ».</translation>
    </message>
    <message>
        <source>Usage: pellucarion-diri-cli COMMAND [ARGS...]
Calendar wallpapers from the command line, with the same code as the tray program.

Commands:
</source>
        <translation>Utilisation : pellucarion-diri-cli COMMAND [ARGS...]
Des fonds d&apos;écran à calendrier en ligne de commande, avec le même code que le programme.

Commandes :
</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue « %1 »</translation>
    </message>
    <message>
        <source>Try &apos;pellucarion-diri-cli --help&apos;.</source>
        <translation>Essayez « pellucarion-diri-cli --help ».</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>%1 takes %2 or %3</source>
        <extracomment>%2 is a list of the option&apos;s values, %3 the last one (they stay English): --corner takes top-right, ... or bottom-left</extracomment>
        <translation>%1 prend %2 ou %3</translation>
    </message>
    <message>
        <source>Starts the tray program; it ignores arguments it does not know.</source>
        <translation>Lance le programme de la zone de notification ; il ignore les arguments qu&apos;il ne connaît pas.</translation>
    </message>
    <message>
        <source>the start with the desktop session: without a notification area the window stays hidden (the autostart entry passes it)</source>
        <translation>le démarrage avec la session : sans zone de notification, la fenêtre reste cachée (l&apos;entrée de démarrage automatique le passe)</translation>
    </message>
    <message>
        <source>show the options window, the running copy&apos;s when one runs</source>
        <translation>afficher la fenêtre des options, celle du programme déjà lancé s&apos;il y en a un</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>afficher la version</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>afficher cette aide</translation>
    </message>
    <message>
        <source>%1 takes a date as YYYY-MM-DD</source>
        <translation>%1 prend une date AAAA-MM-JJ (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a directory name</source>
        <translation>l&apos;option « %1 » demande un nom de dossier</translation>
    </message>
    <message>
        <source>%1 needs a name</source>
        <translation>%1 demande un nom</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;option « %1 » demande une valeur</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a size WIDTHxHEIGHT, each 1 to 32767, at most %2 pixels in all</source>
        <translation>« %1 » n&apos;est pas une taille LARGEURxHAUTEUR, chacune de 1 à 32767, %2 pixels au plus en tout</translation>
    </message>
    <message>
        <source>no %1 given</source>
        <extracomment>%1 is the argument&apos;s name as the usage line shows it (PICTURE)</extracomment>
        <translation>%1 manquant</translation>
    </message>
    <message>
        <source>no arguments are taken (&apos;%1&apos;)</source>
        <translation>aucun argument n&apos;est accepté (« %1 »)</translation>
    </message>
    <message>
        <source>too many arguments (&apos;%1&apos;)</source>
        <translation>trop d&apos;arguments (« %1 »)</translation>
    </message>
    <message>
        <source>the option --%1 %2 is missing</source>
        <translation>l&apos;option --%1 %2 manque</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>The desktop keeps the calendar wallpaper; &apos;pellucarion-diri-cli restore&apos; gives it back its own.</source>
        <translation>Le bureau garde le fond d&apos;écran à calendrier ; « pellucarion-diri-cli restore » lui rend le sien.</translation>
    </message>
    <message>
        <source>The entry is %1
</source>
        <translation>L&apos;entrée est %1
</translation>
    </message>
    <message>
        <source>Starts the tray program with the desktop session (on), or no longer (off); status prints
which of the two is the case.</source>
        <translation>Lance le programme de la zone de notification avec la session (on), ou plus (off) ; status
affiche lequel des deux est le cas.</translation>
    </message>
    <message>
        <source>Cannot make the directory %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>all monitors</source>
        <translation>tous les écrans</translation>
    </message>
    <message>
        <source>--monitors composes at the monitors&apos; own sizes: no --size or --screen</source>
        <translation>--monitors compose aux tailles des écrans eux-mêmes : ni --size ni --screen</translation>
    </message>
    <message>
        <source>--calendar-monitors goes with --monitors</source>
        <translation>--calendar-monitors va avec --monitors</translation>
    </message>
    <message>
        <source>cannot encode the PNG</source>
        <translation>impossible d&apos;encoder le PNG</translation>
    </message>
    <message>
        <source>where to write it: a 24-bit BMP (.bmp), as the program installs it, or a PNG; with --monitors the directory</source>
        <translation>où l&apos;écrire : un BMP 24 bits (.bmp), comme le programme l&apos;installe, ou un PNG ; avec --monitors, le dossier</translation>
    </message>
    <message>
        <source>size of the wallpaper (default: the screen size)</source>
        <translation>taille du fond d&apos;écran (par défaut : la taille de l&apos;écran)</translation>
    </message>
    <message>
        <source>the screen size the layout assumes (default: the primary screen in device pixels; 1920x1080 without a display)</source>
        <translation>la taille d&apos;écran que la mise en page suppose (par défaut : l&apos;écran principal en pixels physiques ; 1920x1080 sans affichage)</translation>
    </message>
    <message>
        <source>stretch the picture over the whole wallpaper (default)</source>
        <translation>étirer l&apos;image sur tout le fond d&apos;écran (par défaut)</translation>
    </message>
    <message>
        <source>centre it unscaled (scaled down when --size differs from --screen)</source>
        <translation>la centrer sans l&apos;agrandir (réduite si --size diffère de --screen)</translation>
    </message>
    <message>
        <source>the day the calendar shows as today (default: today)</source>
        <translation>le jour que le calendrier montre comme aujourd&apos;hui (par défaut : aujourd&apos;hui)</translation>
    </message>
    <message>
        <source>month and weekday names, e.g. de_DE (default: the user&apos;s locale)</source>
        <translation>noms des mois et des jours, par ex. fr_FR (par défaut : la langue de l&apos;utilisateur)</translation>
    </message>
    <message>
        <source>a wallpaper for every monitor, into the files install would write (Pellucarion.bmp for the primary, Pellucarion-NAME.bmp for the others, Pellucarion-all.bmp where the desktop spans one picture) in the directory given by -o</source>
        <translation>un fond d&apos;écran pour chaque écran, dans les fichiers qu&apos;install écrirait (Pellucarion.bmp pour l&apos;écran principal, Pellucarion-NAME.bmp pour les autres, Pellucarion-all.bmp là où le bureau étend une image sur tous), dans le dossier donné par -o</translation>
    </message>
    <message>
        <source>with --monitors: the calendar on the primary monitor or on every one (default: the CalendarMonitors setting, primary when none)</source>
        <translation>avec --monitors : le calendrier sur l&apos;écran principal ou sur chacun (par défaut : le réglage CalendarMonitors, sinon primary)</translation>
    </message>
    <message>
        <source>Composes the calendar wallpaper of PICTURE: the picture fitted to the wallpaper, darkened
under the calendar, and the month drawn on top.</source>
        <translation>Compose le fond d&apos;écran à calendrier de PICTURE : l&apos;image ajustée au fond d&apos;écran, assombrie
sous le calendrier, et le mois dessiné par-dessus.</translation>
    </message>
    <message>
        <source>the PNG to write (required)</source>
        <translation>le PNG à écrire (obligatoire)</translation>
    </message>
    <message>
        <source>Decode PICTURE (BMP, TGA, TIFF, PICT, JPEG, PNG, EPS preview or PCX, told by its content)
and write it as an 8-bit RGBA PNG.</source>
        <translation>Décode PICTURE (BMP, TGA, TIFF, PICT, JPEG, PNG, aperçu EPS ou PCX, reconnu à son contenu)
et l&apos;écrit en PNG RGBA 8 bits.</translation>
    </message>
    <message>
        <source>Without FILE: print the way the wallpaper is set on this desktop.
With FILE: make FILE (a picture file, as it is) the desktop wallpaper that way.
The setting WallpaperCommand in ~/.config/Brastelmark Group/Pellucarion Diri.conf,
a program and its arguments with %f for the file, comes before every desktop.</source>
        <translation>Sans FILE : afficher la façon dont le fond d&apos;écran est changé sur ce bureau.
Avec FILE : faire de FILE (un fichier d&apos;image, tel quel) le fond d&apos;écran de cette façon.
Le réglage WallpaperCommand dans ~/.config/Brastelmark Group/Pellucarion Diri.conf,
un programme et ses arguments avec %f pour le fichier, passe avant tout bureau.</translation>
    </message>
    <message>
        <source>Say why the wallpaper does or does not change</source>
        <translation>Dire pourquoi le fond d&apos;écran change ou ne change pas</translation>
    </message>
    <message>
        <source>Prints the desktop backend and why it was chosen, the monitors, whether the tray program
runs (and its state, over the session bus), whether the settings and wallpaper files are
valid, and what the desktop shows now, saying whether it is the calendar wallpaper.
Exit status 0 when all is well; 1 with the first problem and its fix on stderr.</source>
        <translation>Affiche le moteur de bureau et pourquoi il a été choisi, les écrans, si le programme de la zone de
notification tourne (et son état, par le bus de session), si les fichiers de réglages et de fond
d&apos;écran sont valides, et ce que le bureau montre maintenant, en disant si c&apos;est le fond à calendrier.
Code de sortie 0 si tout va bien ; 1 avec le premier problème et sa solution sur stderr.</translation>
    </message>
    <message>
        <source>stretch the picture to the screen</source>
        <translation>étirer l&apos;image à l&apos;écran</translation>
    </message>
    <message>
        <source>centre it unscaled (default: the saved setting, stretch when none)</source>
        <translation>la centrer sans l&apos;étirer (par défaut : le réglage enregistré, sinon étirer)</translation>
    </message>
    <message>
        <source>compose one wallpaper at this size instead of the monitors&apos; own</source>
        <translation>composer un seul fond d&apos;écran à cette taille au lieu de celles des écrans</translation>
    </message>
    <message>
        <source>the calendar on the primary monitor or on every one (default: the CalendarMonitors setting, primary when none)</source>
        <translation>le calendrier sur l&apos;écran principal ou sur chacun (par défaut : le réglage CalendarMonitors, sinon primary)</translation>
    </message>
    <message>
        <source>print the installed picture, and say on stderr what is done</source>
        <translation>afficher l&apos;image installée, et dire sur stderr ce qui est fait</translation>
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
        <translation>Quand le programme de la zone de notification tourne, il fait le fond d&apos;écran (avec ses propres
réglages) et le garde ; sinon cette commande le fait seule : le fond d&apos;écran est composé à la taille
de l&apos;écran principal avec le calendrier du jour, écrit dans Pellucarion.bmp dans le dossier de
données du programme, puis mis sur le bureau ; le fichier de réglages note alors l&apos;image et la date
du jour. Avec plusieurs écrans, chacun a son propre fond d&apos;écran à sa taille, les fichiers des autres
à côté de Pellucarion.bmp, à leur nom (voir la commande monitors). --stretch, --no-stretch, --screen,
--calendar-monitors et les options du calendrier font toujours travailler la commande seule ; un
programme en cours relit alors le fichier de réglages.

Les options du calendrier ne valent que pour cette installation ; sans elles, le calendrier est tel
qu&apos;enregistré dans Pellucarion Diri.conf, où la fenêtre Options du calendrier du programme le garde.

Code de sortie : 0 installé, 1 l&apos;installation a échoué, 2 erreur d&apos;utilisation.</translation>
    </message>
    <message>
        <source>Cannot make a wallpaper of %1: the collection directory does not answer (is it on a network drive that is gone?)</source>
        <translation>Impossible de faire un fond d&apos;écran de %1 : le dossier de la collection ne répond pas (est-il sur un lecteur réseau disparu ?)</translation>
    </message>
    <message>
        <source>nothing to redraw: the current picture is gone and there are no pictures in &apos;%1&apos;</source>
        <translation>rien à redessiner : l&apos;image actuelle a disparu et il n&apos;y a pas d&apos;image dans « %1 »</translation>
    </message>
    <message>
        <source>the wallpaper is set, but the tray program did not read the settings file again: %1</source>
        <translation>le fond d&apos;écran est mis, mais le programme n&apos;a pas relu le fichier de réglages : %1</translation>
    </message>
    <message>
        <source>Install PICTURE as the calendar wallpaper, as the tray program&apos;s Install button does.</source>
        <translation>Installe PICTURE comme fond d&apos;écran à calendrier, comme le bouton Appliquer du programme.</translation>
    </message>
    <message>
        <source>List the monitors and the wallpaper file of each</source>
        <translation>Lister les écrans et le fichier de fond d&apos;écran de chacun</translation>
    </message>
    <message>
        <source>List the monitors as the desktop reports them: name, size in device pixels and
position (WxH+X+Y), scale, which one is primary, and the wallpaper file each gets.
The first line says who reported them (RandR, sway, Plasma, Qt) and the desktop
backend that sets the wallpaper.</source>
        <translation>Liste les écrans tels que le bureau les signale : nom, taille en pixels physiques et position
(WxH+X+Y), échelle, lequel est l&apos;écran principal, et le fichier de fond d&apos;écran de chacun.
La première ligne dit qui les a signalés (RandR, sway, Plasma, Qt) et le moteur de bureau
qui met le fond d&apos;écran.</translation>
    </message>
    <message>
        <source>Install a random picture of DIRECTORY (default: the collection directory of
Pellucarion Diri) as the calendar wallpaper, as the tray program&apos;s timed change does.</source>
        <translation>Installe une image au hasard de DIRECTORY (par défaut : le dossier de la collection enregistré
par Pellucarion Diri) comme fond d&apos;écran à calendrier, comme le changement programmé du programme.</translation>
    </message>
    <message>
        <source>Change to a random picture of the collection, as a timed change does</source>
        <translation>Passer à une image au hasard de la collection, comme un changement programmé</translation>
    </message>
    <message>
        <source>Install a random picture of the collection as the calendar wallpaper, as the tray
program&apos;s timed change does.</source>
        <translation>Installe une image au hasard de la collection comme fond d&apos;écran à calendrier, comme le
changement programmé du programme.</translation>
    </message>
    <message>
        <source>Draw today&apos;s calendar on the current picture again</source>
        <translation>Redessiner le calendrier du jour sur l&apos;image actuelle</translation>
    </message>
    <message>
        <source>Draw today&apos;s calendar on the current picture again (a random picture of the
collection when the current one is gone), as the tray program does after midnight.</source>
        <translation>Redessine le calendrier du jour sur l&apos;image actuelle (une image au hasard de la collection si
l&apos;actuelle a disparu), comme le programme le fait après minuit.</translation>
    </message>
    <message>
        <source>Decode PICTURE, resample it to exactly WIDTH x HEIGHT pixels with the two-pass bilinear
filter the wallpapers use, and write it as an 8-bit RGBA PNG.</source>
        <translation>Décode PICTURE, la rééchantillonne à exactement LARGEUR x HAUTEUR pixels avec le filtre bilinéaire
en deux passes des fonds d&apos;écran, et l&apos;écrit en PNG RGBA 8 bits.</translation>
    </message>
    <message>
        <source>End the tray program and give the desktop its own wallpaper back</source>
        <translation>Quitter le programme et rendre au bureau son propre fond d&apos;écran</translation>
    </message>
    <message>
        <source>Ends the running tray program without saving, and gives the desktop back the wallpaper
it showed before Pellucarion Diri first changed it (kept in
$XDG_STATE_HOME/pellucarion-diri/, one file per desktop). On GNOME, Cinnamon, MATE,
KDE Plasma and XFCE. sway, swaybg and the X root window forget the wallpaper at logout,
so nothing is kept there.</source>
        <translation>Quitte le programme en cours sans enregistrer, et rend au bureau le fond d&apos;écran qu&apos;il montrait
avant que Pellucarion Diri le change pour la première fois (gardé dans
$XDG_STATE_HOME/pellucarion-diri/, un fichier par bureau). Sous GNOME, Cinnamon, MATE,
KDE Plasma et XFCE. sway, swaybg et la fenêtre racine X oublient le fond d&apos;écran à la
déconnexion : rien n&apos;y est donc gardé.</translation>
    </message>
    <message>
        <source>Show the tray program&apos;s options window (starting it when needed)</source>
        <translation>Afficher la fenêtre des options du programme (en le lançant au besoin)</translation>
    </message>
    <message>
        <source>Shows the options window of the running tray program; when none runs, starts the
tray program (the one installed beside this tool) with its window shown.</source>
        <translation>Affiche la fenêtre des options du programme en cours ; s&apos;il n&apos;y en a pas, lance le programme
(celui installé à côté de cet outil) avec sa fenêtre affichée.</translation>
    </message>
    <message>
        <source>the first column: sunday, monday or locale (the locale&apos;s own first day)</source>
        <translation>la première colonne : sunday, monday ou locale (le premier jour de la langue)</translation>
    </message>
    <message>
        <source>ISO 8601 week numbers left of the grid</source>
        <translation>numéros de semaine ISO 8601 à gauche de la grille</translation>
    </message>
    <message>
        <source>no week numbers</source>
        <translation>sans numéros de semaine</translation>
    </message>
    <message>
        <source>top-right, top-left, bottom-right or bottom-left</source>
        <translation>top-right, top-left, bottom-right ou bottom-left</translation>
    </message>
    <message>
        <source>40, 60, 80 or 100 percent of the largest calendar</source>
        <translation>40, 60, 80 ou 100 pour cent du plus grand calendrier</translation>
    </message>
    <message>
        <source>the coming events beside the calendar: off, titles, or busy (their times only)</source>
        <translation>les prochains événements près du calendrier : off, titles ou busy (leurs heures seulement)</translation>
    </message>
    <message>
        <source>the agenda looks 1 to 14 days ahead, today the first (default 7)</source>
        <translation>l&apos;agenda regarde de 1 à 14 jours en avant, aujourd&apos;hui le premier (par défaut : 7)</translation>
    </message>
    <message>
        <source>the agenda takes at most 1 to 12 lines (default 6)</source>
        <translation>l&apos;agenda prend au plus 1 à 12 lignes (par défaut : 6)</translation>
    </message>
    <message>
        <source>(before COMMAND) say on stderr what is done and why</source>
        <translation>(avant COMMAND) dire sur stderr ce qui est fait et pourquoi</translation>
    </message>
    <message>
        <source>show this help; COMMAND --help or help COMMAND shows a command&apos;s own</source>
        <translation>afficher cette aide ; COMMAND --help ou help COMMAND affiche celle d&apos;une commande</translation>
    </message>
    <message>
        <source>Show the help of the tool, or of COMMAND</source>
        <translation>Afficher l&apos;aide de l&apos;outil, ou de COMMAND</translation>
    </message>
    <message>
        <source>Shows the help of the tool, or of COMMAND (the same as COMMAND --help).</source>
        <translation>Affiche l&apos;aide de l&apos;outil, ou de COMMAND (comme COMMAND --help).</translation>
    </message>
    <message>
        <source>desktop:</source>
        <translation>bureau :</translation>
    </message>
    <message>
        <source>monitors:</source>
        <translation>écrans :</translation>
    </message>
    <message>
        <source>monitor:</source>
        <translation>écran :</translation>
    </message>
    <message>
        <source>tray program:</source>
        <translation>programme :</translation>
    </message>
    <message>
        <source>last error:</source>
        <translation>dernière erreur :</translation>
    </message>
    <message>
        <source>settings:</source>
        <translation>réglages :</translation>
    </message>
    <message>
        <source>wallpaper:</source>
        <translation>fond d&apos;écran :</translation>
    </message>
    <message>
        <source>desktop shows:</source>
        <translation>le bureau montre :</translation>
    </message>
    <message>
        <source>kept:</source>
        <translation>gardé :</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>illisible : %1</translation>
    </message>
    <message>
        <source>is not a BMP file</source>
        <translation>n&apos;est pas un fichier BMP</translation>
    </message>
    <message>
        <source>is cut short (%1 of %2 bytes)</source>
        <translation>est tronqué (%1 octets sur %2)</translation>
    </message>
    <message>
        <source>none fits (%1)</source>
        <extracomment>%1 is why (no desktop named, ...)</extracomment>
        <translation>aucun ne convient (%1)</translation>
    </message>
    <message>
        <source>no way to set the wallpaper on this desktop: set WallpaperCommand in %1, for example WallpaperCommand=feh --bg-scale %f.</source>
        <translation>aucun moyen de changer le fond d&apos;écran sur ce bureau : définissez WallpaperCommand dans %1, par exemple WallpaperCommand=feh --bg-scale %f.</translation>
    </message>
    <message>
        <source>%1, because %2</source>
        <extracomment>%1 is the backend&apos;s name (gnome, xfce, ...), which stays English; %2 is why</extracomment>
        <translation>%1, raison : %2</translation>
    </message>
    <message>
        <source>no display (the wallpaper is made at 1920x1080)</source>
        <translation>pas d&apos;affichage (le fond d&apos;écran est fait en 1920x1080)</translation>
    </message>
    <message>
        <source>%1 %2x%3 at %4,%5%6</source>
        <extracomment>%1 monitor name, %2x%3 its size, %4,%5 its position, %6 the &quot; (primary)&quot; below or nothing</extracomment>
        <translation>%1 %2x%3 en %4,%5%6</translation>
    </message>
    <message>
        <source> (primary)</source>
        <translation> (principal)</translation>
    </message>
    <message>
        <source>runs%1; policy &quot;%2&quot;; picture %3, installed %4</source>
        <extracomment>%1 is the &quot; (no notification area: ...)&quot; below or nothing, %2 the policy&apos;s caption, %3 a file, %4 a date</extracomment>
        <translation>tourne%1 ; changement « %2 » ; image %3, installée : %4</translation>
    </message>
    <message>
        <source> (no notification area: reach it with &apos;pellucarion-diri-cli show&apos;)</source>
        <translation> (pas de zone de notification : joignable par « pellucarion-diri-cli show »)</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>aucune pour l&apos;instant</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>the tray program&apos;s last installation failed (%1): fix that, then run &apos;pellucarion-diri-cli redraw&apos;.</source>
        <translation>la dernière installation du programme de la zone de notification a échoué (%1) : corrigez cela, puis lancez « pellucarion-diri-cli redraw ».</translation>
    </message>
    <message>
        <source>runs, but is not on the session bus</source>
        <translation>tourne, mais n&apos;est pas sur le bus de session</translation>
    </message>
    <message>
        <source>the tray program runs but cannot be reached over the session bus (DBUS_SESSION_BUS_ADDRESS): end it from its menu and start it again in this session.</source>
        <translation>le programme de la zone de notification tourne mais est injoignable par le bus de session (DBUS_SESSION_BUS_ADDRESS) : quittez-le depuis son menu et relancez-le dans cette session.</translation>
    </message>
    <message>
        <source>not running (start it: pellucarion-diri; at login: pellucarion-diri-cli autostart on)</source>
        <translation>ne tourne pas (le lancer : pellucarion-diri ; à la connexion : pellucarion-diri-cli autostart on)</translation>
    </message>
    <message>
        <source>%1 not written yet (defaults)</source>
        <translation>%1 pas encore écrit (valeurs par défaut)</translation>
    </message>
    <message>
        <source>%1 is damaged (%2 bytes)</source>
        <translation>%1 est endommagé (%2 octets)</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged: delete it, and the program writes a new one the next time its window is hidden.</source>
        <translation>le fichier de réglages %1 est endommagé : supprimez-le, et le programme en écrira un nouveau la prochaine fois que sa fenêtre sera masquée.</translation>
    </message>
    <message>
        <source>%1 valid; picture %2, installed %3</source>
        <translation>%1 valide ; image %2, installée : %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>%1 not made yet</source>
        <translation>%1 pas encore fait</translation>
    </message>
    <message>
        <source>%1 valid, %2x%3</source>
        <translation>%1 valide, %2x%3</translation>
    </message>
    <message>
        <source>the wallpaper file %1 %2: run &apos;pellucarion-diri-cli redraw&apos; to make it again.</source>
        <translation>le fichier de fond d&apos;écran %1 %2 : lancez « pellucarion-diri-cli redraw » pour le refaire.</translation>
    </message>
    <message>
        <source>nothing that can be read back</source>
        <translation>rien qui puisse être relu</translation>
    </message>
    <message>
        <source>%1 (ours)</source>
        <translation>%1 (le nôtre)</translation>
    </message>
    <message>
        <source>%1 (not ours)</source>
        <translation>%1 (pas le nôtre)</translation>
    </message>
    <message>
        <source>the desktop shows %1 instead of the calendar wallpaper (set behind the program&apos;s back?): run &apos;pellucarion-diri-cli redraw&apos; to set it again.</source>
        <translation>le bureau montre %1 au lieu du fond d&apos;écran à calendrier (changé dans le dos du programme ?) : lancez « pellucarion-diri-cli redraw » pour le remettre.</translation>
    </message>
    <message>
        <source>the desktop&apos;s settings cannot be read (%1): start the desktop&apos;s settings service or run in the desktop session.</source>
        <translation>les réglages du bureau sont illisibles (%1) : démarrez le service de réglages du bureau ou lancez la commande dans la session du bureau.</translation>
    </message>
    <message>
        <source>cannot be read back on %1</source>
        <translation>impossible à relire sous %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>nothing (the desktop showed the calendar wallpaper already)</source>
        <translation>rien (le bureau montrait déjà le fond d&apos;écran à calendrier)</translation>
    </message>
    <message>
        <source>the desktop&apos;s own wallpaper (restore gives it back)</source>
        <translation>le fond d&apos;écran propre au bureau (restore le rend)</translation>
    </message>
    <message>
        <source>all is well</source>
        <translation>tout va bien</translation>
    </message>
    <message>
        <source>No monitors reported (wallpaper set by %1): one wallpaper of %2x%3</source>
        <extracomment>%1 is the backend&apos;s name (gnome, xfce, none, ...), which stays English; %2x%3 the size</extracomment>
        <translation>Aucun écran signalé (fond d&apos;écran mis par %1) : un fond d&apos;écran de %2x%3</translation>
    </message>
    <message>
        <source>Monitors reported by %1 (wallpaper set by %2):</source>
        <extracomment>%1 is who reported them (RandR, sway, Plasma, Qt), %2 the backend&apos;s name (gnome, xfce, ...); both stay English</extracomment>
        <translation>Écrans signalés par %1 (fond d&apos;écran mis par %2) :</translation>
    </message>
    <message>
        <source>all monitors, spanned</source>
        <translation>tous les écrans, en un seul fond</translation>
    </message>
    <message>
        <source>the tray program did not end; end it from its menu (Exit), then run restore again</source>
        <translation>le programme de la zone de notification ne s&apos;est pas arrêté ; quittez-le depuis son menu (Quitter), puis relancez restore</translation>
    </message>
    <message>
        <source>tray program ended</source>
        <translation>programme de la zone de notification arrêté</translation>
    </message>
    <message>
        <source>no desktop whose wallpaper the program sets was found here</source>
        <translation>aucun bureau dont le programme change le fond d&apos;écran n&apos;a été trouvé ici</translation>
    </message>
    <message>
        <source>nothing to restore on %1: it forgets the wallpaper at logout, so the next login shows its own again</source>
        <extracomment>%1 is the backend&apos;s name (sway, x11, ...), which stays English</extracomment>
        <translation>rien à rendre sous %1 : il oublie le fond d&apos;écran à la déconnexion, la prochaine connexion montrera donc de nouveau le sien</translation>
    </message>
    <message>
        <source>nothing to restore on %1: the program cannot read what it showed</source>
        <translation>rien à rendre sous %1 : le programme ne peut pas lire ce qu&apos;il montrait</translation>
    </message>
    <message>
        <source>no wallpaper of %1 was kept (%2): the program has not changed it, or it was restored already</source>
        <extracomment>%1 is the backend&apos;s name (gnome, xfce, ...), %2 the file it would be kept in</extracomment>
        <translation>aucun fond d&apos;écran de %1 n&apos;a été gardé (%2) : le programme ne l&apos;a pas changé, ou il a déjà été rendu</translation>
    </message>
    <message>
        <source>nothing to give back on %1: it showed the calendar wallpaper already when the program first changed it; choose a wallpaper in the desktop&apos;s settings</source>
        <translation>rien à rendre sous %1 : il montrait déjà le fond d&apos;écran à calendrier quand le programme l&apos;a changé la première fois ; choisissez un fond d&apos;écran dans les réglages du bureau</translation>
    </message>
    <message>
        <source>restored the wallpaper of %1</source>
        <extracomment>%1 is the backend&apos;s name (gnome, xfce, ...)</extracomment>
        <translation>fond d&apos;écran de %1 rendu</translation>
    </message>
    <message>
        <source>no tray program runs, and none is installed at %1</source>
        <translation>aucun programme de la zone de notification ne tourne, et aucun n&apos;est installé à %1</translation>
    </message>
    <message>
        <source>cannot start %1</source>
        <translation>impossible de lancer %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <comment>after a file&apos;s name</comment>
        <translation>est illisible : %1</translation>
    </message>
    <message>
        <source>cannot be used: %1</source>
        <translation>inutilisable : %1</translation>
    </message>
    <message>
        <source>the kept wallpaper cannot be used (%1): restore cannot give the desktop&apos;s own wallpaper back; move the file away.</source>
        <translation>le fond d’écran conservé est inutilisable (%1) : restore ne peut pas rendre au bureau son propre fond ; déplacez le fichier.</translation>
    </message>
    <message>
        <source>the kept wallpaper of %1 cannot be given back, nothing was changed: %2</source>
        <extracomment>%1 is the backend&apos;s name (gnome, xfce, ...), %2 the file and what is wrong with it</extracomment>
        <translation>le fond d’écran conservé de %1 ne peut pas être rendu, rien n’a été modifié : %2</translation>
    </message>
    <message>
        <source>events:</source>
        <translation>événements :</translation>
    </message>
    <message>
        <source>the event source %1 cannot be read (%2): fix it or take it out of EventSources in %3.</source>
        <translation>la source d’événements %1 ne peut pas être lue (%2) : corrigez-la ou retirez-la de EventSources dans %3.</translation>
    </message>
    <message>
        <source>%1: one event</source>
        <extracomment>%1 is an event source (a file or a folder)</extracomment>
        <translation>%1 : un événement</translation>
    </message>
    <message>
        <source>%1: %2 events</source>
        <extracomment>%1 is an event source (a file or a folder), %2 a number other than one</extracomment>
        <translation>%1 : %2 événements</translation>
    </message>
    <message>
        <source>%1: and %2 more skipped</source>
        <extracomment>%1 is an event source, %2 how many more events or files were skipped</extracomment>
        <translation>%1 : et %2 autres ignorés</translation>
    </message>
    <message>
        <source>--days takes a number of days from 1 to %1</source>
        <extracomment>%1 is the largest number of days</extracomment>
        <translation>--days prend un nombre de jours de 1 à %1</translation>
    </message>
    <message>
        <source>no event sources: give --events FILE or set EventSources in the settings</source>
        <translation>aucune source d’événements : donnez --events FICHIER ou réglez EventSources dans les réglages</translation>
    </message>
    <message>
        <source>List the occurrences of the events in a window of days</source>
        <translation>Lister les occurrences des événements sur une période de jours</translation>
    </message>
    <message>
        <source>Lists the occurrences of the events of the event sources that overlap the window of N days
from DATE, one a line, sorted by start: START, END and SUMMARY separated by tabs, in local
time as YYYY-MM-DDTHH:MM, or YYYY-MM-DD for all-day events; END is exclusive. The sources
are the --events given, else EventSources in the settings.

A damaged event or file is skipped with a line on stderr and the rest is listed; the exit
status is 1 when a source could not be read at all.</source>
        <translation>Liste les occurrences des événements des sources d’événements qui recouvrent la période de N
jours à partir de DATE, une par ligne, triées par début : START, END et SUMMARY séparés par des
tabulations, en heure locale au format YYYY-MM-DDTHH:MM, ou YYYY-MM-DD pour les événements de la
journée entière ; END est exclu. Les sources sont les --events donnés, sinon EventSources dans les
réglages.

Un événement ou un fichier endommagé est ignoré avec une ligne sur stderr et le reste est listé ;
le code de sortie est 1 quand une source n’a pas pu être lue du tout.</translation>
    </message>
    <message>
        <source>the first day of the window (default: today)</source>
        <translation>le premier jour de la période (par défaut : aujourd’hui)</translation>
    </message>
    <message>
        <source>the number of days of the window (default: 30)</source>
        <translation>le nombre de jours de la période (par défaut : 30)</translation>
    </message>
    <message>
        <source>The calendar flags&apos; defaults: sunday, no week numbers, top-right, 80; the saved
calendar settings and EventSources are not read, so that a script gets the same
picture anywhere.</source>
        <translation>Valeurs par défaut des options du calendrier : sunday, sans numéros de semaine, top-right, 80 ;
les réglages enregistrés et EventSources ne sont pas lus, pour qu&apos;un script obtienne la même
image partout.</translation>
    </message>
    <message>
        <source>--store-secret takes an http, https or webcal address</source>
        <translation>--store-secret attend une adresse http, https ou webcal</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>impossible de lire l&apos;entrée standard</translation>
    </message>
    <message>
        <source>the secret store did not keep it: %1</source>
        <extracomment>%1 is the secret store&apos;s own words</extracomment>
        <translation>le trousseau ne l&apos;a pas gardé : %1</translation>
    </message>
    <message>
        <source>keep the password of ADDRESS (the user name is in it), or its token, read from standard input, in the desktop&apos;s secret store; nothing listed</source>
        <translation>garder le mot de passe d&apos;ADRESSE (le nom d&apos;utilisateur y figure), ou son jeton, lu sur l&apos;entrée standard, dans le trousseau du bureau ; rien n&apos;est listé</translation>
    </message>
    <message>
        <source>%1: fetched %2, changed %3</source>
        <extracomment>%1 is a calendar&apos;s address, %2 when it was last fetched, %3 when its copy last changed</extracomment>
        <translation>%1 : récupéré le %2, modifié le %3</translation>
    </message>
    <message>
        <source>an .ics file, a folder of them, an http, https or webcal address, or eds: (the desktop&apos;s calendars); holidays:SOURCE for holidays; repeatable; replaces EventSources</source>
        <translation>un fichier .ics, un dossier de tels fichiers, une adresse http, https ou webcal, ou eds: (les agendas du bureau) ; holidays:SOURCE pour les jours fériés ; répétable ; remplace EventSources</translation>
    </message>
    <message>
        <source>calendar:</source>
        <translation>calendrier :</translation>
    </message>
    <message>
        <source>%1: no font family &apos;%2&apos; is installed; the calendar uses its default font</source>
        <extracomment>%1 is the setting&apos;s name, %2 a font family</extracomment>
        <translation>%1 : aucune famille de polices « %2 » n’est installée ; le calendrier garde sa police par défaut</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a colour as #rrggbb; the calendar uses its own</source>
        <extracomment>%1 is the setting&apos;s name, %2 its value</extracomment>
        <translation>%1 : « %2 » n’est pas une couleur de la forme #rrggbb ; le calendrier garde la sienne</translation>
    </message>
    <message>
        <source>1, 2 or 3 months: this one and the next ones (default 1)</source>
        <translation>1, 2 ou 3 mois : celui-ci et les suivants (par défaut 1)</translation>
    </message>
    <message>
        <source>an installed font family for the calendar (fc-list : family)</source>
        <translation>une famille de polices installée pour le calendrier (fc-list : family)</translation>
    </message>
    <message>
        <source>the colour of the month and year</source>
        <translation>la couleur du mois et de l’année</translation>
    </message>
    <message>
        <source>the colour of the weekday names and week numbers</source>
        <translation>la couleur des jours de la semaine et des numéros de semaine</translation>
    </message>
    <message>
        <source>the colour of the day numbers</source>
        <translation>la couleur des numéros des jours</translation>
    </message>
    <message>
        <source>the colour of today&apos;s frame</source>
        <translation>la couleur du cadre d’aujourd’hui</translation>
    </message>
    <message>
        <source>the colour of the holidays&apos; numbers</source>
        <translation>la couleur des jours fériés</translation>
    </message>
    <message>
        <source>the colour of the mark under a day with events</source>
        <translation>la couleur de la marque sous un jour avec des événements</translation>
    </message>
    <message>
        <source>%1 takes a colour as #rrggbb, not &apos;%2&apos;</source>
        <translation>%1 prend une couleur de la forme #rrggbb, pas « %2 »</translation>
    </message>
    <message>
        <source>%1: no font family &apos;%2&apos; is installed</source>
        <translation>%1 : aucune famille de polices « %2 » n’est installée</translation>
    </message>
    <message>
        <source>off, or auto: the box&apos;s shade and the calendar&apos;s colours chosen from the picture so that every text stays legible</source>
        <translation>off ou auto : la teinte du cadre et les couleurs du calendrier choisies d&apos;après l&apos;image, pour que chaque texte reste lisible</translation>
    </message>
    <message>
        <source>last set:</source>
        <translation>dernière pose :</translation>
    </message>
    <message>
        <source>an unknown desktop</source>
        <translation>un bureau inconnu</translation>
    </message>
    <message>
        <source>%1, %2 (files reused)</source>
        <extracomment>%1 a date and time, %2 the desktop&apos;s name (X11 root window, sway, ...)</extracomment>
        <translation>%1, %2 (fichiers réutilisés)</translation>
    </message>
    <message>
        <source>%1, %2 (composed)</source>
        <translation>%1, %2 (composé)</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>non noté</translation>
    </message>
    <message>
        <source>for the desktop&apos;s light or dark style: dark darkens the whole picture before the calendar is laid on it (default: light)</source>
        <translation>pour le style clair ou sombre du bureau : sombre assombrit toute l&apos;image avant d&apos;y poser le calendrier (par défaut : clair)</translation>
    </message>
</context>
<context>
    <name>DesktopError</name>
    <message>
        <source>The wallpaper command is empty.</source>
        <translation>La commande de fond d&apos;écran est vide.</translation>
    </message>
    <message>
        <source>The wallpaper path is not valid UTF-8, so no command can be given it.</source>
        <translation>Le chemin du fond d&apos;écran n&apos;est pas de l&apos;UTF-8 valide ; aucune commande ne peut le recevoir.</translation>
    </message>
    <message>
        <source>Could not start the wallpaper command %1: %2</source>
        <translation>Impossible de lancer la commande de fond d&apos;écran %1 : %2</translation>
    </message>
    <message>
        <source>The wallpaper command %1 was stopped: the program is ending.</source>
        <translation>La commande de fond d&apos;écran %1 a été arrêtée : le programme se termine.</translation>
    </message>
    <message>
        <source>The wallpaper command %1 did not finish within 30 seconds.</source>
        <translation>La commande de fond d&apos;écran %1 ne s&apos;est pas terminée en 30 secondes.</translation>
    </message>
    <message>
        <source>The wallpaper command %1 crashed. %2</source>
        <translation>La commande de fond d&apos;écran %1 a planté. %2</translation>
    </message>
    <message>
        <source>The wallpaper command %1 failed (exit status %2). %3</source>
        <translation>La commande de fond d&apos;écran %1 a échoué (code de sortie %2). %3</translation>
    </message>
    <message>
        <source>The settings schema %1 is not installed.</source>
        <translation>Le schéma de réglages %1 n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>The kept value of %1 cannot be read: %2</source>
        <translation>La valeur conservée de %1 ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>%1 %2 cannot be changed (it may be locked by the administrator).</source>
        <translation>%1 %2 ne peut pas être modifié (il est peut-être verrouillé par l&apos;administrateur).</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s shell did not answer: %1</source>
        <translation>Le shell de KDE Plasma n&apos;a pas répondu : %1</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s shell gave an answer that is not a list of desktops.</source>
        <translation>Le shell de KDE Plasma a donné une réponse qui n&apos;est pas une liste de bureaux.</translation>
    </message>
    <message>
        <source>XFCE&apos;s settings service (xfconfd) did not answer: %1</source>
        <translation>Le service de réglages de XFCE (xfconfd) n&apos;a pas répondu : %1</translation>
    </message>
    <message>
        <source>XFCE: could not put back %1: %2</source>
        <translation>XFCE : impossible de rétablir %1 : %2</translation>
    </message>
    <message>
        <source>No wallpaper backend was chosen.</source>
        <translation>Aucune méthode de fond d&apos;écran n&apos;a été choisie.</translation>
    </message>
    <message>
        <source>No way to set the wallpaper on this desktop (XDG_CURRENT_DESKTOP=%1): set %2 in %3, for example %2=&quot;feh --bg-scale %f&quot;.</source>
        <translation>Aucun moyen de changer le fond d&apos;écran sur ce bureau (XDG_CURRENT_DESKTOP=%1) : indiquez %2 dans %3, par exemple %2=&quot;feh --bg-scale %f&quot;.</translation>
    </message>
    <message>
        <source>%1 takes one picture for all monitors, and none was made.</source>
        <translation>%1 prend une seule image pour tous les écrans, et aucune n&apos;a été faite.</translation>
    </message>
    <message>
        <source>%1&apos;s settings schema %2 is not installed.</source>
        <translation>Le schéma de réglages %2 de %1 n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>GSettings has no place to keep the wallpaper setting (install dconf-gsettings-backend).</source>
        <translation>GSettings n&apos;a pas où garder le réglage du fond d&apos;écran (installez dconf-gsettings-backend).</translation>
    </message>
    <message>
        <source>%1 (the path is not valid UTF-8)</source>
        <translation>%1 (le chemin n&apos;est pas de l&apos;UTF-8 valide)</translation>
    </message>
    <message>
        <source>%1&apos;s wallpaper setting was not saved: the settings service (dconf) could not be reached over the D-Bus session bus.</source>
        <translation>Le réglage du fond d&apos;écran de %1 n&apos;a pas été enregistré : le service de réglages (dconf) n&apos;a pas pu être joint par le bus de session D-Bus.</translation>
    </message>
    <message>
        <source>%1&apos;s wallpaper setting %2 %3 cannot be changed (it may be locked by the administrator).</source>
        <translation>Le réglage du fond d&apos;écran %2 %3 de %1 ne peut pas être modifié (il est peut-être verrouillé par l&apos;administrateur).</translation>
    </message>
    <message>
        <source>KDE Plasma: no D-Bus session bus (%1).</source>
        <translation>KDE Plasma : pas de bus de session D-Bus (%1).</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s shell did not take the wallpaper: %1</source>
        <translation>Le shell de KDE Plasma n&apos;a pas accepté le fond d&apos;écran : %1</translation>
    </message>
    <message>
        <source>sway: could not send the command: %1</source>
        <translation>sway : impossible d&apos;envoyer la commande : %1</translation>
    </message>
    <message>
        <source>sway did not answer within %1 seconds.</source>
        <translation>sway n&apos;a pas répondu en %1 secondes.</translation>
    </message>
    <message>
        <source>sway closed its IPC connection.</source>
        <translation>sway a fermé sa connexion IPC.</translation>
    </message>
    <message>
        <source>sway: SWAYSOCK is not set, so sway cannot be reached.</source>
        <translation>sway : SWAYSOCK n&apos;est pas défini, sway ne peut donc pas être joint.</translation>
    </message>
    <message>
        <source>sway: the socket path in SWAYSOCK is too long.</source>
        <translation>sway : le chemin de socket dans SWAYSOCK est trop long.</translation>
    </message>
    <message>
        <source>sway: cannot connect to %1: %2</source>
        <translation>sway : impossible de se connecter à %1 : %2</translation>
    </message>
    <message>
        <source>sway sent an answer that is not sway IPC.</source>
        <translation>sway a envoyé une réponse qui n&apos;est pas de l&apos;IPC sway.</translation>
    </message>
    <message>
        <source>sway sent no result for the wallpaper command.</source>
        <translation>sway n&apos;a envoyé aucun résultat pour la commande de fond d&apos;écran.</translation>
    </message>
    <message>
        <source>sway refused the wallpaper: %1</source>
        <translation>sway a refusé le fond d&apos;écran : %1</translation>
    </message>
    <message>
        <source>swaybg is not installed; it draws the wallpaper on this Wayland desktop.</source>
        <translation>swaybg n&apos;est pas installé ; c&apos;est lui qui dessine le fond d&apos;écran sur ce bureau Wayland.</translation>
    </message>
    <message>
        <source>swaybg needs a Wayland session (WAYLAND_DISPLAY is not set).</source>
        <translation>swaybg a besoin d&apos;une session Wayland (WAYLAND_DISPLAY n&apos;est pas défini).</translation>
    </message>
    <message>
        <source>The wallpaper path is not valid UTF-8, so swaybg cannot be given it.</source>
        <translation>Le chemin du fond d&apos;écran n&apos;est pas de l&apos;UTF-8 valide ; swaybg ne peut pas le recevoir.</translation>
    </message>
    <message>
        <source>Could not start swaybg.</source>
        <translation>Impossible de lancer swaybg.</translation>
    </message>
    <message>
        <source>swaybg stopped at once: the compositor may not support it.</source>
        <translation>swaybg s&apos;est arrêté aussitôt : le compositeur ne le prend peut-être pas en charge.</translation>
    </message>
    <message>
        <source>sway cannot take a wallpaper path with control characters: %1</source>
        <translation>sway ne peut pas prendre un chemin de fond d&apos;écran contenant des caractères de contrôle : %1</translation>
    </message>
    <message>
        <source>sway: the output name %1 cannot be given to sway safely.</source>
        <translation>sway : le nom de sortie %1 ne peut pas être donné à sway sans risque.</translation>
    </message>
    <message>
        <source>sway: an output without a name.</source>
        <translation>sway : une sortie sans nom.</translation>
    </message>
    <message>
        <source>Cannot read the wallpaper file %1: %2</source>
        <translation>Impossible de lire le fichier de fond d&apos;écran %1 : %2</translation>
    </message>
    <message>
        <source>The wallpaper file %1 is not a picture that can be shown.</source>
        <translation>Le fichier de fond d&apos;écran %1 n&apos;est pas une image affichable.</translation>
    </message>
    <message>
        <source>Cannot open the X display %1.</source>
        <translation>Impossible d&apos;ouvrir l&apos;affichage X %1.</translation>
    </message>
    <message>
        <source>The X display&apos;s colour format (depth %1) is not supported for the wallpaper.</source>
        <translation>Le format de couleur de l&apos;affichage X (profondeur %1) n&apos;est pas pris en charge pour le fond d&apos;écran.</translation>
    </message>
    <message>
        <source>The X server did not create the wallpaper atoms.</source>
        <translation>Le serveur X n&apos;a pas créé les atomes du fond d&apos;écran.</translation>
    </message>
    <message>
        <source>The X server closed the connection while the wallpaper was set.</source>
        <translation>Le serveur X a fermé la connexion pendant que le fond d&apos;écran était mis.</translation>
    </message>
    <message>
        <source>XFCE: the wallpaper path is not valid UTF-8, xfconf cannot store it.</source>
        <translation>XFCE : le chemin du fond d&apos;écran n&apos;est pas de l&apos;UTF-8 valide, xfconf ne peut pas le garder.</translation>
    </message>
    <message>
        <source>XFCE: no D-Bus session bus (%1).</source>
        <translation>XFCE : pas de bus de session D-Bus (%1).</translation>
    </message>
    <message>
        <source>XFCE: no desktop backdrop was found in xfconf and no monitor to make one for.</source>
        <translation>XFCE : aucun fond de bureau trouvé dans xfconf, et aucun écran pour lequel en créer un.</translation>
    </message>
    <message>
        <source>XFCE: could not set %1: %2</source>
        <translation>XFCE : impossible de définir %1 : %2</translation>
    </message>
    <message>
        <source>not one of the values the setting takes</source>
        <translation>aucune des valeurs que prend le réglage</translation>
    </message>
    <message>
        <source>%1 is missing or not of its kind</source>
        <extracomment>%1 names the part of the kept state that is wrong, such as a settings key</extracomment>
        <translation>%1 manque ou n’est pas du bon type</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>too large to be a kept wallpaper</source>
        <translation>trop grand pour un fond d’écran conservé</translation>
    </message>
    <message>
        <source>not a kept wallpaper (%1)</source>
        <translation>pas un fond d’écran conservé (%1)</translation>
    </message>
</context>
<context>
    <name>DesktopSession</name>
    <message>
        <source>the WallpaperCommand setting is set</source>
        <translation>le réglage WallpaperCommand est défini</translation>
    </message>
    <message>
        <source>%1=%2 names it</source>
        <translation>%1=%2 le nomme</translation>
    </message>
    <message>
        <source>no desktop named; SWAYSOCK is set</source>
        <translation>aucun bureau nommé ; SWAYSOCK est défini</translation>
    </message>
    <message>
        <source>no desktop named; org.kde.plasmashell is on the session bus</source>
        <translation>aucun bureau nommé ; org.kde.plasmashell est sur le bus de session</translation>
    </message>
    <message>
        <source>no desktop named; org.xfce.xfdesktop is on the session bus</source>
        <translation>aucun bureau nommé ; org.xfce.xfdesktop est sur le bus de session</translation>
    </message>
    <message>
        <source>no desktop named; a Wayland display, and swaybg is installed</source>
        <translation>aucun bureau nommé ; un affichage Wayland, et swaybg est installé</translation>
    </message>
    <message>
        <source>no desktop named or found running; an X display</source>
        <translation>aucun bureau nommé ni trouvé en marche ; un affichage X</translation>
    </message>
    <message>
        <source>no desktop named, none found running, no display</source>
        <translation>aucun bureau nommé, aucun trouvé en marche, pas d’affichage</translation>
    </message>
</context>
<context>
    <name>DirectoryListBox</name>
    <message>
        <source>Cannot change to directory %1</source>
        <translation>Impossible d&apos;ouvrir le dossier %1</translation>
    </message>
</context>
<context>
    <name>DriveComboBox</name>
    <message>
        <source>The mounted volumes did not answer (a network drive that is gone?); only / is listed.</source>
        <translation>Les volumes montés n&apos;ont pas répondu (un lecteur réseau qui a disparu ?) ; seul / est listé.</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <source>is not an iCalendar file</source>
        <translation>n’est pas un fichier iCalendar</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>an event is cut short (no END:VEVENT) and skipped</source>
        <translation>un événement est tronqué (pas de END:VEVENT) et ignoré</translation>
    </message>
    <message>
        <source>without a name</source>
        <translation>sans nom</translation>
    </message>
    <message>
        <source>event &quot;%1&quot; skipped: %2</source>
        <extracomment>%1 is the event&apos;s summary or UID, %2 why it is skipped</extracomment>
        <translation>événement « %1 » ignoré : %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message>
        <source>it has no start (DTSTART)</source>
        <translation>il n’a pas de début (DTSTART)</translation>
    </message>
    <message>
        <source>its start (DTSTART) cannot be read</source>
        <translation>son début (DTSTART) ne peut pas être lu</translation>
    </message>
    <message>
        <source>it ends before it starts</source>
        <translation>il finit avant de commencer</translation>
    </message>
    <message>
        <source>its rule (RRULE) cannot be read</source>
        <translation>sa règle (RRULE) ne peut pas être lue</translation>
    </message>
    <message>
        <source>event &quot;%1&quot;: unknown time zone %2, taken as local time</source>
        <extracomment>%1 is the event&apos;s summary, %2 a time zone&apos;s name from the file</extracomment>
        <translation>événement « %1 » : fuseau horaire %2 inconnu, pris comme heure locale</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is larger than %1 MiB</source>
        <translation>dépasse %1 Mio</translation>
    </message>
    <message>
        <source>event &quot;%1&quot; repeats too often: only its first %2 occurrences in the window are kept</source>
        <extracomment>%1 is the event&apos;s summary, %2 the number of occurrences kept</extracomment>
        <translation>événement « %1 » trop fréquent : seules ses %2 premières occurrences de la période sont gardées</translation>
    </message>
    <message>
        <source>event &quot;%1&quot;: its rule (RRULE) cannot be followed, only its first occurrence is kept</source>
        <translation>événement « %1 » : sa règle (RRULE) ne peut pas être suivie, seule sa première occurrence est gardée</translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation>le dossier ne peut pas être lu</translation>
    </message>
    <message>
        <source>only http, https and webcal addresses are read</source>
        <translation>seules les adresses http, https et webcal sont lues</translation>
    </message>
    <message>
        <source>not fetched yet</source>
        <translation>pas encore téléchargé</translation>
    </message>
    <message>
        <source>cannot be fetched: %1</source>
        <translation>téléchargement impossible : %1</translation>
    </message>
    <message>
        <source>the last fetch failed (%1); the copy of %2 is used</source>
        <extracomment>%1 is what went wrong (the server&apos;s or the network&apos;s words), %2 when the copy was fetched</extracomment>
        <translation>le dernier téléchargement a échoué (%1) ; la copie du %2 sert</translation>
    </message>
    <message>
        <source>the desktop&apos;s calendars cannot be read: their module cannot be loaded (%1)</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>les agendas du bureau ne peuvent pas être lus : leur module ne peut pas être chargé (%1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s calendars (Evolution Data Server) are not running</source>
        <translation>les agendas du bureau (Evolution Data Server) ne sont pas lancés</translation>
    </message>
    <message>
        <source>the desktop&apos;s calendars (Evolution Data Server) do not answer (waited %1 seconds)</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>les agendas du bureau (Evolution Data Server) ne répondent pas (attendu %1 secondes)</translation>
    </message>
    <message>
        <source>the desktop&apos;s calendars (Evolution Data Server) cannot be reached: %1</source>
        <extracomment>%1 is the service&apos;s own words</extracomment>
        <translation>les agendas du bureau (Evolution Data Server) sont injoignables : %1</translation>
    </message>
    <message>
        <source>no calendar of the desktop is named %1 or has that UID (it has none)</source>
        <extracomment>%1 is the calendar&apos;s name or UID asked for</extracomment>
        <translation>aucun agenda du bureau ne s&apos;appelle %1 ni n&apos;a cet UID (il n&apos;y en a aucun)</translation>
    </message>
    <message>
        <source>no calendar of the desktop is named %1 or has that UID (it has: %2)</source>
        <extracomment>%1 is the calendar&apos;s name or UID asked for, %2 the names of the calendars there are</extracomment>
        <translation>aucun agenda du bureau ne s&apos;appelle %1 ni n&apos;a cet UID (il y a : %2)</translation>
    </message>
    <message>
        <source>does not answer (waited %1 seconds)</source>
        <extracomment>of one of the desktop&apos;s calendars; %1 is a number of seconds</extracomment>
        <translation>ne répond pas (attendu %1 secondes)</translation>
    </message>
</context>
<context>
    <name>InstallError</name>
    <message>
        <source>Cannot make a wallpaper of %1: %2</source>
        <translation>Impossible de faire un fond d&apos;écran de %1 : %2</translation>
    </message>
    <message>
        <source>Cannot save the wallpaper of %1: %2</source>
        <translation>Impossible d&apos;enregistrer le fond d&apos;écran de %1 : %2</translation>
    </message>
    <message>
        <source>Cannot set the desktop wallpaper: %1</source>
        <translation>Impossible de changer le fond d&apos;écran du bureau : %1</translation>
    </message>
    <message>
        <source>the collection directory does not answer (is it on a network drive that is gone?)</source>
        <translation>le dossier de la collection ne répond pas (est-il sur un lecteur réseau qui a disparu ?)</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>About / Help</source>
        <translation>À propos / Aide</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Contact address</source>
        <translation>Adresse de contact</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Visit Home</source>
        <translation>Visiter le site</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Display Help</source>
        <translation>Afficher l&apos;aide</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>Display Online Help - may be NEWER!</source>
        <translation>Afficher l&apos;aide en ligne – peut-être PLUS RÉCENTE !</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TFormAddress</name>
    <message>
        <source>Calendar address</source>
        <translation>Adresse d&apos;un calendrier</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s secret store, never in the settings.</source>
        <translation>Le mot de passe est gardé dans le trousseau du bureau, jamais dans les réglages.</translation>
    </message>
    <message>
        <source>An http, https or webcal address of an iCalendar file.</source>
        <translation>Une adresse http, https ou webcal d&apos;un fichier iCalendar.</translation>
    </message>
</context>
<context>
    <name>TFormCalendar</name>
    <message>
        <source>Week starts on</source>
        <translation>Début semaine</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>As the language has it</source>
        <translation>Selon la langue</translation>
    </message>
    <message>
        <source>Click for the first day of the week</source>
        <translation>Cliquer pour choisir le premier jour de la semaine</translation>
    </message>
    <message>
        <source>Week numbers</source>
        <translation>N° de semaine</translation>
    </message>
    <message>
        <source>Show ISO week numbers</source>
        <translation>Numéros de semaine ISO</translation>
    </message>
    <message>
        <source>Click to switch week numbers</source>
        <translation>Cliquer pour afficher ou masquer les numéros de semaine</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Coin</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Click to move the calendar to the next corner</source>
        <translation>Cliquer pour placer le calendrier dans le coin suivant</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Click to change the calendar&apos;s size</source>
        <translation>Cliquer pour changer la taille du calendrier</translation>
    </message>
    <message>
        <source>Calendar options</source>
        <translation>Options du calendrier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close Calendar options</source>
        <translation>Fermer les options du calendrier</translation>
    </message>
    <message>
        <source>The setting could not be saved to %1. It stays in effect until the program ends.</source>
        <translation>Le réglage n&apos;a pas pu être enregistré dans %1. Il reste en vigueur jusqu&apos;à la fin du programme.</translation>
    </message>
    <message>
        <source>Cannot show %1 in the preview: %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the decoder&apos;s own words (English).</extracomment>
        <translation>Impossible d&apos;afficher %1 dans l&apos;aperçu : %2</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Event titles</source>
        <translation>Avec les titres</translation>
    </message>
    <message>
        <source>Days and times only</source>
        <translation>Jours et heures seuls</translation>
    </message>
    <message>
        <source>Click for what the list of coming events beside the calendar shows</source>
        <translation>Cliquer pour choisir ce que montre la liste des événements à venir</translation>
    </message>
    <message>
        <source>Days ahead</source>
        <translation>Jours à venir</translation>
    </message>
    <message>
        <source>Click for how many days the agenda looks ahead, today the first</source>
        <translation>Cliquer pour choisir combien de jours l&apos;agenda regarde en avant, aujourd&apos;hui le premier</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendriers</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Fichier…</translation>
    </message>
    <message>
        <source>Add an iCalendar file (.ics)</source>
        <translation>Ajouter un fichier iCalendar (.ics)</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Dossier…</translation>
    </message>
    <message>
        <source>Add a folder of .ics files, one event a file</source>
        <translation>Ajouter un dossier de fichiers .ics, un événement par fichier</translation>
    </message>
    <message>
        <source>Add address…</source>
        <translation>Adresse…</translation>
    </message>
    <message>
        <source>Add a calendar published at an http, https or webcal address</source>
        <translation>Ajouter un calendrier publié à une adresse http, https ou webcal</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove the selected calendar from the list</source>
        <translation>Retirer de la liste le calendrier choisi</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Jours fériés</translation>
    </message>
    <message>
        <source>Draw the days of the selected calendar as holidays</source>
        <translation>Dessiner les jours du calendrier choisi comme jours fériés</translation>
    </message>
    <message>
        <source>%1 (holidays)</source>
        <extracomment>A calendar whose days are drawn as holidays; %1 is its file, folder or address.</extracomment>
        <translation>%1 (jours fériés)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a calendar&apos;s file, folder or address, %2 the first thing wrong with it.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>The calendars could not be saved to %1.</source>
        <translation>Les calendriers n&apos;ont pas pu être enregistrés dans %1.</translation>
    </message>
    <message>
        <source>Add a calendar file</source>
        <translation>Ajouter un fichier de calendrier</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics *.ICS)</source>
        <translation>Fichiers iCalendar (*.ics *.ICS)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Add a folder of calendar files</source>
        <translation>Ajouter un dossier de fichiers de calendrier</translation>
    </message>
    <message>
        <source>Folder of calendar files</source>
        <translation>Dossier de calendriers</translation>
    </message>
    <message>
        <source>This is not an http, https or webcal address.</source>
        <translation>Ce n&apos;est pas une adresse http, https ou webcal.</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop&apos;s secret store: %1</source>
        <extracomment>%1 is the secret store&apos;s own words.</extracomment>
        <translation>Le mot de passe n&apos;a pas pu être gardé dans le trousseau du bureau : %1</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Click for how many months it shows: this one and the next</source>
        <translation>Cliquer pour le nombre de mois : celui-ci et les suivants</translation>
    </message>
    <message>
        <source>Month and year</source>
        <translation>Mois et année</translation>
    </message>
    <message>
        <source>Weekday names</source>
        <translation>Jours de la semaine</translation>
    </message>
    <message>
        <source>Day numbers</source>
        <translation>Numéros des jours</translation>
    </message>
    <message>
        <source>Today&apos;s frame</source>
        <translation>Cadre d’aujourd’hui</translation>
    </message>
    <message>
        <source>Days with events</source>
        <translation>Jours avec événements</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>The font the calendar is drawn in</source>
        <translation>La police du calendrier</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>The calendar&apos;s own font, as designed.</extracomment>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Click to choose the colour of: %1</source>
        <translation>Cliquer pour choisir la couleur : %1</translation>
    </message>
    <message>
        <source>Designed colours</source>
        <translation>Couleurs d’origine</translation>
    </message>
    <message>
        <source>Click to draw the calendar in its own colours again</source>
        <translation>Cliquer pour redessiner le calendrier dans ses propres couleurs</translation>
    </message>
    <message>
        <source>Legibility</source>
        <translation>Lisibilité</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Click to let the picture choose the box&apos;s shade and the colours, so that the calendar stays legible</source>
        <translation>Cliquer pour que l&apos;image choisisse la teinte du cadre et les couleurs, afin que le calendrier reste lisible</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
</context>
<context>
    <name>TFormFull</name>
    <message>
        <source>Pellucarion Full</source>
        <extracomment>The window&apos;s name in window lists: the full edition of the program.</extracomment>
        <translation>Pellucarion complet</translation>
    </message>
    <message>
        <source>A few words about full version of Pellucarion...</source>
        <translation>Quelques mots sur la version complète de Pellucarion…</translation>
    </message>
    <message>
        <source>If you like this software, you should try the full version of Pellucarion! Here is a brief list of Pellucarion features:</source>
        <translation>Ce logiciel vous plaît ? Essayez la version complète de Pellucarion ! En bref, elle offre :</translation>
    </message>
    <message>
        <source>- Easy Reminder service
- Customizable calendar font, size, style and position
- Wallpaper management from System Tray
- Larger wallpaper browser</source>
        <extracomment>Four lines of at most 371 pixels each.</extracomment>
        <translation>- Service de rappels simple
- Police, taille, style et place du calendrier
- Fonds d&apos;écran gérés depuis la zone de notification
- Navigateur de fonds d&apos;écran plus grand</translation>
    </message>
    <message>
        <source>Try it now for FREE</source>
        <translation>Essayez GRATUITEMENT</translation>
    </message>
    <message>
        <source>No, later</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>TFormPreview</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Click to close Preview Window</source>
        <translation>Cliquer pour fermer l&apos;aperçu</translation>
    </message>
</context>
<context>
    <name>TFormSelDir</name>
    <message>
        <source>Change motion pictures directory</source>
        <translation>Changer le dossier des images</translation>
    </message>
    <message>
        <source>Change images collection directory</source>
        <translation>Changer le dossier des images</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TSBox</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TrayClient</name>
    <message>
        <source>the running tray program did not answer in time</source>
        <translation>le programme de la zone de notification n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>the tray program ended before it was done</source>
        <translation>le programme de la zone de notification s&apos;est terminé avant d&apos;avoir fini</translation>
    </message>
</context>
<context>
    <name>TrayServiceAdaptor</name>
    <message>
        <source>no pictures in &apos;%1&apos;</source>
        <translation>aucune image dans « %1 »</translation>
    </message>
    <message>
        <source>nothing to redraw: the current picture is gone and there are no pictures in &apos;%1&apos;</source>
        <translation>rien à redessiner : l&apos;image actuelle a disparu et il n&apos;y a aucune image dans « %1 »</translation>
    </message>
    <message>
        <source>the wallpaper is set, but the settings file %1 could not be written</source>
        <translation>le fond d&apos;écran est mis, mais le fichier de réglages %1 n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an absolute path</source>
        <translation>« %1 » n&apos;est pas un chemin absolu</translation>
    </message>
    <message>
        <source>too many requests are waiting; try again when the running ones are done</source>
        <translation>trop de demandes en attente ; réessayez quand celles en cours seront finies</translation>
    </message>
    <message>
        <source>the program is ending</source>
        <translation>le programme se termine</translation>
    </message>
</context>
<context>
    <name>Twall</name>
    <message>
        <source>Wallpaper</source>
        <translation>Fond d&apos;écran</translation>
    </message>
    <message>
        <source>Collection directory</source>
        <translation>Dossier de la collection</translation>
    </message>
    <message>
        <source>Image Auto-Change policy</source>
        <translation>Changement automatique d&apos;image</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Étirement</translation>
    </message>
    <message>
        <source>Available wallpapers:</source>
        <translation>Fonds d&apos;écran disponibles :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Click to browse for directory</source>
        <translation>Cliquer pour choisir un dossier</translation>
    </message>
    <message>
        <source>Click to adjust Changing Policy</source>
        <translation>Cliquer pour régler le changement d&apos;image</translation>
    </message>
    <message>
        <source>Stretch wallpaper to fit the screen</source>
        <translation>Étirer l&apos;image à la taille de l&apos;écran</translation>
    </message>
    <message>
        <source>Click to switch stretching</source>
        <translation>Cliquer pour activer ou désactiver l&apos;étirement</translation>
    </message>
    <message>
        <source>Get Cool Wallpapers</source>
        <translation>Fonds d&apos;écran sympas</translation>
    </message>
    <message>
        <source>Download Cool Wallpapers from Brastelmark</source>
        <translation>Télécharger des fonds d&apos;écran sympas depuis Brastelmark</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Preview selected image</source>
        <translation>Aperçu de l&apos;image choisie</translation>
    </message>
    <message>
        <source>About / Help</source>
        <translation>À propos / Aide</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Install selected image</source>
        <translation>Utiliser l&apos;image choisie comme fond d&apos;écran</translation>
    </message>
    <message>
        <source>Upgrade to Pellucarion Full version!</source>
        <translation>Passer à Pellucarion complet !</translation>
    </message>
    <message>
        <source>Click to know the features of Pellucarion Full</source>
        <translation>Cliquer pour découvrir les fonctions de Pellucarion Full</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Hide to System Tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Warning! This will CLOSE Pellucarion!</source>
        <translation>Attention ! Ceci FERME Pellucarion !</translation>
    </message>
    <message>
        <source>Show Options</source>
        <translation>Afficher les options</translation>
    </message>
    <message>
        <source>Upgrade to full version</source>
        <translation>Passer à la version complète</translation>
    </message>
    <message>
        <source>Visit Home Page</source>
        <translation>Visiter le site web</translation>
    </message>
    <message>
        <source>Download Cool Wallpapers</source>
        <translation>Télécharger des fonds d&apos;écran sympas</translation>
    </message>
    <message>
        <source>Consult Online Help</source>
        <translation>Consulter l&apos;aide en ligne</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1. They stay in effect until the program ends.</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés dans %1. Ils restent en vigueur jusqu&apos;à la fin du programme.</translation>
    </message>
    <message>
        <source>Hide Options</source>
        <translation>Masquer les options</translation>
    </message>
    <message>
        <source>Ooops!</source>
        <translation>Oups !</translation>
    </message>
    <message>
        <source>Please select an image.</source>
        <translation>Veuillez choisir une image.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Never Change - Use Current Image</source>
        <translation>Ne jamais changer – garder l&apos;image actuelle</translation>
    </message>
    <message>
        <source>Change On Startup</source>
        <translation>Changer au démarrage</translation>
    </message>
    <message>
        <source>Change Every 30 min</source>
        <translation>Changer toutes les 30 min</translation>
    </message>
    <message>
        <source>Change Every Hour</source>
        <translation>Changer toutes les heures</translation>
    </message>
    <message>
        <source>Change Every 6 hours</source>
        <translation>Changer toutes les 6 heures</translation>
    </message>
    <message>
        <source>Calendar options…</source>
        <translation>Options du calendrier…</translation>
    </message>
    <message>
        <source>Cannot preview %1: %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the decoder&apos;s own words (English).</extracomment>
        <translation>Impossible d&apos;afficher l&apos;aperçu de %1 : %2</translation>
    </message>
    <message>
        <source>The collection directory %1 does not answer (is it on a network drive that is gone?). The picture list stays empty until it does.</source>
        <translation>Le dossier de la collection %1 ne répond pas (est-il sur un lecteur réseau qui a disparu ?). La liste des images reste vide jusqu&apos;à ce qu&apos;il réponde.</translation>
    </message>
</context>
<context>
    <name>house</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>weblinks</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Could not open this address in a web browser:
%1</source>
        <translation>Impossible d&apos;ouvrir cette adresse dans un navigateur web :
%1</translation>
    </message>
</context>
</TS>
