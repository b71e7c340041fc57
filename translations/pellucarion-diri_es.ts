<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Cli</name>
    <message>
        <source>cannot find the tray program at %1</source>
        <translation>no se encuentra el programa de la bandeja en %1</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>no se puede crear %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>autostart on: %1</source>
        <translation>inicio automático activado: %1</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>no se puede borrar %1</translation>
    </message>
    <message>
        <source>autostart off</source>
        <translation>inicio automático desactivado</translation>
    </message>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>argumento desconocido «%1»</translation>
    </message>
    <message>
        <source>Start the tray program with the desktop session</source>
        <translation>Iniciar el programa de la bandeja con la sesión</translation>
    </message>
    <message>
        <source>%1 takes WIDTHxHEIGHT, each 1 to 32767, at most %2 pixels in all</source>
        <translation>%1 toma ANCHOxALTO, cada uno de 1 a 32767, como mucho %2 píxeles en total</translation>
    </message>
    <message>
        <source>unknown locale &apos;%1&apos;</source>
        <translation>idioma desconocido «%1»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>the output file must end in .bmp or .png</source>
        <translation>el archivo de salida debe terminar en .bmp o .png</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Compose the calendar wallpaper of a picture</source>
        <translation>Componer el fondo con calendario de una imagen</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %2 picture</source>
        <translation>No hay memoria suficiente para una imagen de %1 x %2</translation>
    </message>
    <message>
        <source>Writing %1 failed</source>
        <translation>Falló la escritura de %1</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file name</source>
        <translation>la opción «%1» necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>Decode a picture and write it as PNG</source>
        <translation>Decodificar una imagen y escribirla como PNG</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: no existe el archivo</translation>
    </message>
    <message>
        <source>Show how the wallpaper is set here, or set FILE</source>
        <translation>Mostrar cómo se cambia el fondo aquí, o poner FILE</translation>
    </message>
    <message>
        <source>no such directory &apos;%1&apos;</source>
        <translation>no existe el directorio «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a directory</source>
        <translation>«%1» no es un directorio</translation>
    </message>
    <message>
        <source>cannot read the directory &apos;%1&apos;: %2</source>
        <translation>no se puede leer el directorio «%1»: %2</translation>
    </message>
    <message>
        <source>no pictures in &apos;%1&apos;</source>
        <translation>no hay imágenes en «%1»</translation>
    </message>
    <message>
        <source>the wallpaper is set, but the settings file %1 could not be written</source>
        <translation>el fondo está puesto, pero no se pudo escribir el archivo de configuración %1</translation>
    </message>
    <message>
        <source>Install a picture as the calendar wallpaper</source>
        <translation>Instalar una imagen como fondo con calendario</translation>
    </message>
    <message>
        <source>Install a random picture of the collection as the calendar wallpaper</source>
        <translation>Instalar una imagen al azar de la colección como fondo con calendario</translation>
    </message>
    <message>
        <source>Decode a picture and resample it</source>
        <translation>Decodificar una imagen y remuestrearla</translation>
    </message>
    <message>
        <source>Try &apos;pellucarion-diri-cli %1 --help&apos;.</source>
        <translation>Pruebe «pellucarion-diri-cli %1 --help».</translation>
    </message>
    <message>
        <source>Usage: pellucarion-diri-cli COMMAND [ARGS...]
Calendar wallpapers from the command line, with the same code as the tray program.

Commands:
</source>
        <translation>Uso: pellucarion-diri-cli COMMAND [ARGS...]
Fondos con calendario desde la línea de órdenes, con el mismo código que el programa de la bandeja.

Órdenes:
</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>orden desconocida «%1»</translation>
    </message>
    <message>
        <source>Try &apos;pellucarion-diri-cli --help&apos;.</source>
        <translation>Pruebe «pellucarion-diri-cli --help».</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>%1 takes %2 or %3</source>
        <extracomment>%2 is a list of the option&apos;s values, %3 the last one (they stay English): --corner takes top-right, ... or bottom-left</extracomment>
        <translation>%1 admite %2 o %3</translation>
    </message>
    <message>
        <source>Starts the tray program; it ignores arguments it does not know.</source>
        <translation>Inicia el programa de la bandeja; pasa por alto los argumentos que no conoce.</translation>
    </message>
    <message>
        <source>the start with the desktop session: without a notification area the window stays hidden (the autostart entry passes it)</source>
        <translation>el inicio con la sesión: sin área de notificación la ventana queda oculta (la entrada de inicio automático lo pasa)</translation>
    </message>
    <message>
        <source>show the options window, the running copy&apos;s when one runs</source>
        <translation>mostrar la ventana de opciones, la del programa que ya se ejecuta si lo hay</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>mostrar la versión</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>mostrar esta ayuda</translation>
    </message>
    <message>
        <source>%1 takes a date as YYYY-MM-DD</source>
        <translation>%1 toma una fecha AAAA-MM-DD (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a directory name</source>
        <translation>la opción «%1» necesita un nombre de carpeta</translation>
    </message>
    <message>
        <source>%1 needs a name</source>
        <translation>%1 necesita un nombre</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a size WIDTHxHEIGHT, each 1 to 32767, at most %2 pixels in all</source>
        <translation>«%1» no es un tamaño ANCHOxALTO, cada uno de 1 a 32767, como mucho %2 píxeles en total</translation>
    </message>
    <message>
        <source>no %1 given</source>
        <extracomment>%1 is the argument&apos;s name as the usage line shows it (PICTURE)</extracomment>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>no arguments are taken (&apos;%1&apos;)</source>
        <translation>no se aceptan argumentos («%1»)</translation>
    </message>
    <message>
        <source>too many arguments (&apos;%1&apos;)</source>
        <translation>demasiados argumentos («%1»)</translation>
    </message>
    <message>
        <source>the option --%1 %2 is missing</source>
        <translation>falta la opción --%1 %2</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>The desktop keeps the calendar wallpaper; &apos;pellucarion-diri-cli restore&apos; gives it back its own.</source>
        <translation>El escritorio conserva el fondo con calendario; «pellucarion-diri-cli restore» le devuelve el suyo.</translation>
    </message>
    <message>
        <source>The entry is %1
</source>
        <translation>La entrada es %1
</translation>
    </message>
    <message>
        <source>Starts the tray program with the desktop session (on), or no longer (off); status prints
which of the two is the case.</source>
        <translation>Inicia el programa de la bandeja con la sesión de escritorio (on), o deja de hacerlo (off);
status muestra cuál de los dos es el caso.</translation>
    </message>
    <message>
        <source>Cannot make the directory %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>all monitors</source>
        <translation>todos los monitores</translation>
    </message>
    <message>
        <source>--monitors composes at the monitors&apos; own sizes: no --size or --screen</source>
        <translation>--monitors compone a los tamaños de los propios monitores: sin --size ni --screen</translation>
    </message>
    <message>
        <source>--calendar-monitors goes with --monitors</source>
        <translation>--calendar-monitors va con --monitors</translation>
    </message>
    <message>
        <source>cannot encode the PNG</source>
        <translation>no se puede codificar el PNG</translation>
    </message>
    <message>
        <source>where to write it: a 24-bit BMP (.bmp), as the program installs it, or a PNG; with --monitors the directory</source>
        <translation>dónde escribirlo: un BMP de 24 bits (.bmp), como lo instala el programa, o un PNG; con --monitors, la carpeta</translation>
    </message>
    <message>
        <source>size of the wallpaper (default: the screen size)</source>
        <translation>tamaño del fondo (por omisión: el de la pantalla)</translation>
    </message>
    <message>
        <source>the screen size the layout assumes (default: the primary screen in device pixels; 1920x1080 without a display)</source>
        <translation>el tamaño de pantalla que supone la disposición (por omisión: la pantalla principal en píxeles físicos; 1920x1080 sin pantalla)</translation>
    </message>
    <message>
        <source>stretch the picture over the whole wallpaper (default)</source>
        <translation>estirar la imagen sobre todo el fondo (por omisión)</translation>
    </message>
    <message>
        <source>centre it unscaled (scaled down when --size differs from --screen)</source>
        <translation>centrarla sin escalar (reducida si --size difiere de --screen)</translation>
    </message>
    <message>
        <source>the day the calendar shows as today (default: today)</source>
        <translation>el día que el calendario muestra como hoy (por omisión: hoy)</translation>
    </message>
    <message>
        <source>month and weekday names, e.g. de_DE (default: the user&apos;s locale)</source>
        <translation>nombres de meses y días, p. ej. es_ES (por omisión: el idioma del usuario)</translation>
    </message>
    <message>
        <source>a wallpaper for every monitor, into the files install would write (Pellucarion.bmp for the primary, Pellucarion-NAME.bmp for the others, Pellucarion-all.bmp where the desktop spans one picture) in the directory given by -o</source>
        <translation>un fondo para cada monitor, en los archivos que escribiría install (Pellucarion.bmp para el principal, Pellucarion-NAME.bmp para los demás, Pellucarion-all.bmp donde el escritorio extiende una imagen sobre todos), en la carpeta dada con -o</translation>
    </message>
    <message>
        <source>with --monitors: the calendar on the primary monitor or on every one (default: the CalendarMonitors setting, primary when none)</source>
        <translation>con --monitors: el calendario en el monitor principal o en todos (por omisión: el ajuste CalendarMonitors; si no hay, primary)</translation>
    </message>
    <message>
        <source>Composes the calendar wallpaper of PICTURE: the picture fitted to the wallpaper, darkened
under the calendar, and the month drawn on top.</source>
        <translation>Compone el fondo con calendario de PICTURE: la imagen ajustada al fondo, oscurecida bajo
el calendario, y el mes dibujado encima.</translation>
    </message>
    <message>
        <source>the PNG to write (required)</source>
        <translation>el PNG que se escribe (obligatorio)</translation>
    </message>
    <message>
        <source>Decode PICTURE (BMP, TGA, TIFF, PICT, JPEG, PNG, EPS preview or PCX, told by its content)
and write it as an 8-bit RGBA PNG.</source>
        <translation>Decodifica PICTURE (BMP, TGA, TIFF, PICT, JPEG, PNG, vista previa EPS o PCX, según su contenido)
y la escribe como PNG RGBA de 8 bits.</translation>
    </message>
    <message>
        <source>Without FILE: print the way the wallpaper is set on this desktop.
With FILE: make FILE (a picture file, as it is) the desktop wallpaper that way.
The setting WallpaperCommand in ~/.config/Brastelmark Group/Pellucarion Diri.conf,
a program and its arguments with %f for the file, comes before every desktop.</source>
        <translation>Sin FILE: mostrar la forma en que se cambia el fondo en este escritorio.
Con FILE: hacer de FILE (un archivo de imagen, tal cual) el fondo del escritorio de esa forma.
El ajuste WallpaperCommand de ~/.config/Brastelmark Group/Pellucarion Diri.conf,
un programa y sus argumentos con %f para el archivo, va antes que cualquier escritorio.</translation>
    </message>
    <message>
        <source>Say why the wallpaper does or does not change</source>
        <translation>Decir por qué el fondo cambia o no cambia</translation>
    </message>
    <message>
        <source>Prints the desktop backend and why it was chosen, the monitors, whether the tray program
runs (and its state, over the session bus), whether the settings and wallpaper files are
valid, and what the desktop shows now, saying whether it is the calendar wallpaper.
Exit status 0 when all is well; 1 with the first problem and its fix on stderr.</source>
        <translation>Muestra el motor de escritorio y por qué se eligió, los monitores, si el programa de la bandeja se
ejecuta (y su estado, por el bus de sesión), si los archivos de configuración y de fondo son válidos,
y qué muestra ahora el escritorio, diciendo si es el fondo con calendario.
Estado de salida 0 si todo va bien; 1 con el primer problema y su solución en stderr.</translation>
    </message>
    <message>
        <source>stretch the picture to the screen</source>
        <translation>estirar la imagen a la pantalla</translation>
    </message>
    <message>
        <source>centre it unscaled (default: the saved setting, stretch when none)</source>
        <translation>centrarla sin estirar (por omisión: el ajuste guardado; si no hay, estirar)</translation>
    </message>
    <message>
        <source>compose one wallpaper at this size instead of the monitors&apos; own</source>
        <translation>componer un solo fondo a este tamaño en vez de los de los monitores</translation>
    </message>
    <message>
        <source>the calendar on the primary monitor or on every one (default: the CalendarMonitors setting, primary when none)</source>
        <translation>el calendario en el monitor principal o en todos (por omisión: el ajuste CalendarMonitors; si no hay, primary)</translation>
    </message>
    <message>
        <source>print the installed picture, and say on stderr what is done</source>
        <translation>mostrar la imagen instalada y decir en stderr lo que se hace</translation>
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
        <translation>Cuando el programa de la bandeja se ejecuta, hace el fondo (con sus propios ajustes) y lo conserva;
si no, esta orden lo hace sola: el fondo se compone al tamaño de la pantalla principal con el
calendario de hoy, se escribe en Pellucarion.bmp en la carpeta de datos del programa y se pone en el
escritorio; el archivo de configuración guarda entonces la imagen y la fecha de hoy. Con varios
monitores cada uno recibe su propio fondo a su tamaño, los archivos de los demás junto a
Pellucarion.bmp con su nombre (véase la orden monitors). --stretch, --no-stretch, --screen,
--calendar-monitors y las opciones del calendario hacen que la orden trabaje sola en todo caso; un
programa de la bandeja en marcha vuelve a leer entonces el archivo de configuración.

Las opciones del calendario valen solo para esta instalación; sin ellas el calendario es el guardado
en Pellucarion Diri.conf, donde la ventana Opciones del calendario del programa lo guarda.

Estado de salida: 0 instalado, 1 falló la instalación, 2 error de uso.</translation>
    </message>
    <message>
        <source>Cannot make a wallpaper of %1: the collection directory does not answer (is it on a network drive that is gone?)</source>
        <translation>No se puede hacer un fondo de %1: la carpeta de la colección no responde (¿está en una unidad de red que ya no está?)</translation>
    </message>
    <message>
        <source>nothing to redraw: the current picture is gone and there are no pictures in &apos;%1&apos;</source>
        <translation>nada que redibujar: la imagen actual ya no está y no hay imágenes en «%1»</translation>
    </message>
    <message>
        <source>the wallpaper is set, but the tray program did not read the settings file again: %1</source>
        <translation>el fondo está puesto, pero el programa de la bandeja no volvió a leer el archivo de configuración: %1</translation>
    </message>
    <message>
        <source>Install PICTURE as the calendar wallpaper, as the tray program&apos;s Install button does.</source>
        <translation>Instala PICTURE como fondo con calendario, como el botón Aplicar del programa.</translation>
    </message>
    <message>
        <source>List the monitors and the wallpaper file of each</source>
        <translation>Listar los monitores y el archivo de fondo de cada uno</translation>
    </message>
    <message>
        <source>List the monitors as the desktop reports them: name, size in device pixels and
position (WxH+X+Y), scale, which one is primary, and the wallpaper file each gets.
The first line says who reported them (RandR, sway, Plasma, Qt) and the desktop
backend that sets the wallpaper.</source>
        <translation>Lista los monitores tal como los informa el escritorio: nombre, tamaño en píxeles físicos y
posición (WxH+X+Y), escala, cuál es el principal y el archivo de fondo de cada uno.
La primera línea dice quién los informó (RandR, sway, Plasma, Qt) y el motor de escritorio
que pone el fondo.</translation>
    </message>
    <message>
        <source>Install a random picture of DIRECTORY (default: the collection directory of
Pellucarion Diri) as the calendar wallpaper, as the tray program&apos;s timed change does.</source>
        <translation>Instala una imagen al azar de DIRECTORY (por omisión: la carpeta de la colección guardada por
Pellucarion Diri) como fondo con calendario, como hace el cambio programado del programa.</translation>
    </message>
    <message>
        <source>Change to a random picture of the collection, as a timed change does</source>
        <translation>Cambiar a una imagen al azar de la colección, como un cambio programado</translation>
    </message>
    <message>
        <source>Install a random picture of the collection as the calendar wallpaper, as the tray
program&apos;s timed change does.</source>
        <translation>Instala una imagen al azar de la colección como fondo con calendario, como hace el cambio
programado del programa.</translation>
    </message>
    <message>
        <source>Draw today&apos;s calendar on the current picture again</source>
        <translation>Volver a dibujar el calendario de hoy sobre la imagen actual</translation>
    </message>
    <message>
        <source>Draw today&apos;s calendar on the current picture again (a random picture of the
collection when the current one is gone), as the tray program does after midnight.</source>
        <translation>Vuelve a dibujar el calendario de hoy sobre la imagen actual (una imagen al azar de la colección si
la actual ya no está), como hace el programa de la bandeja después de medianoche.</translation>
    </message>
    <message>
        <source>Decode PICTURE, resample it to exactly WIDTH x HEIGHT pixels with the two-pass bilinear
filter the wallpapers use, and write it as an 8-bit RGBA PNG.</source>
        <translation>Decodifica PICTURE, la remuestrea a exactamente ANCHO x ALTO píxeles con el filtro bilineal
de dos pasadas de los fondos, y la escribe como PNG RGBA de 8 bits.</translation>
    </message>
    <message>
        <source>End the tray program and give the desktop its own wallpaper back</source>
        <translation>Cerrar el programa de la bandeja y devolver al escritorio su propio fondo</translation>
    </message>
    <message>
        <source>Ends the running tray program without saving, and gives the desktop back the wallpaper
it showed before Pellucarion Diri first changed it (kept in
$XDG_STATE_HOME/pellucarion-diri/, one file per desktop). On GNOME, Cinnamon, MATE,
KDE Plasma and XFCE. sway, swaybg and the X root window forget the wallpaper at logout,
so nothing is kept there.</source>
        <translation>Cierra el programa de la bandeja sin guardar y devuelve al escritorio el fondo que mostraba
antes de que Pellucarion Diri lo cambiara por primera vez (guardado en
$XDG_STATE_HOME/pellucarion-diri/, un archivo por escritorio). En GNOME, Cinnamon, MATE,
KDE Plasma y XFCE. sway, swaybg y la ventana raíz de X olvidan el fondo al cerrar la sesión,
así que allí no se guarda nada.</translation>
    </message>
    <message>
        <source>Show the tray program&apos;s options window (starting it when needed)</source>
        <translation>Mostrar la ventana de opciones del programa de la bandeja (iniciándolo si hace falta)</translation>
    </message>
    <message>
        <source>Shows the options window of the running tray program; when none runs, starts the
tray program (the one installed beside this tool) with its window shown.</source>
        <translation>Muestra la ventana de opciones del programa de la bandeja en marcha; si no hay ninguno, inicia el
programa (el instalado junto a esta herramienta) con su ventana a la vista.</translation>
    </message>
    <message>
        <source>the first column: sunday, monday or locale (the locale&apos;s own first day)</source>
        <translation>la primera columna: sunday, monday o locale (el primer día del idioma)</translation>
    </message>
    <message>
        <source>ISO 8601 week numbers left of the grid</source>
        <translation>números de semana ISO 8601 a la izquierda</translation>
    </message>
    <message>
        <source>no week numbers</source>
        <translation>sin números de semana</translation>
    </message>
    <message>
        <source>top-right, top-left, bottom-right or bottom-left</source>
        <translation>top-right, top-left, bottom-right o bottom-left</translation>
    </message>
    <message>
        <source>40, 60, 80 or 100 percent of the largest calendar</source>
        <translation>40, 60, 80 o 100 por ciento del calendario más grande</translation>
    </message>
    <message>
        <source>the coming events beside the calendar: off, titles, or busy (their times only)</source>
        <translation>los próximos eventos junto al calendario: off, titles o busy (solo sus horas)</translation>
    </message>
    <message>
        <source>the agenda looks 1 to 14 days ahead, today the first (default 7)</source>
        <translation>la agenda mira de 1 a 14 días adelante, hoy el primero (por omisión: 7)</translation>
    </message>
    <message>
        <source>the agenda takes at most 1 to 12 lines (default 6)</source>
        <translation>la agenda ocupa como mucho de 1 a 12 líneas (por omisión: 6)</translation>
    </message>
    <message>
        <source>(before COMMAND) say on stderr what is done and why</source>
        <translation>(antes de COMMAND) decir en stderr lo que se hace y por qué</translation>
    </message>
    <message>
        <source>show this help; COMMAND --help or help COMMAND shows a command&apos;s own</source>
        <translation>mostrar esta ayuda; COMMAND --help o help COMMAND muestra la de una orden</translation>
    </message>
    <message>
        <source>Show the help of the tool, or of COMMAND</source>
        <translation>Mostrar la ayuda de la herramienta, o de COMMAND</translation>
    </message>
    <message>
        <source>Shows the help of the tool, or of COMMAND (the same as COMMAND --help).</source>
        <translation>Muestra la ayuda de la herramienta, o de COMMAND (lo mismo que COMMAND --help).</translation>
    </message>
    <message>
        <source>desktop:</source>
        <translation>escritorio:</translation>
    </message>
    <message>
        <source>monitors:</source>
        <translation>monitores:</translation>
    </message>
    <message>
        <source>monitor:</source>
        <translation>monitor:</translation>
    </message>
    <message>
        <source>tray program:</source>
        <translation>programa (bandeja):</translation>
    </message>
    <message>
        <source>last error:</source>
        <translation>último error:</translation>
    </message>
    <message>
        <source>settings:</source>
        <translation>configuración:</translation>
    </message>
    <message>
        <source>wallpaper:</source>
        <translation>fondo:</translation>
    </message>
    <message>
        <source>desktop shows:</source>
        <translation>el escritorio muestra:</translation>
    </message>
    <message>
        <source>kept:</source>
        <translation>guardado:</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>is not a BMP file</source>
        <translation>no es un archivo BMP</translation>
    </message>
    <message>
        <source>is cut short (%1 of %2 bytes)</source>
        <translation>está cortado (%1 de %2 bytes)</translation>
    </message>
    <message>
        <source>none fits (%1)</source>
        <extracomment>%1 is why (no desktop named, ...)</extracomment>
        <translation>ninguno sirve (%1)</translation>
    </message>
    <message>
        <source>no way to set the wallpaper on this desktop: set WallpaperCommand in %1, for example WallpaperCommand=feh --bg-scale %f.</source>
        <translation>no hay forma de poner el fondo en este escritorio: defina WallpaperCommand en %1, por ejemplo WallpaperCommand=feh --bg-scale %f.</translation>
    </message>
    <message>
        <source>%1, because %2</source>
        <extracomment>%1 is the backend&apos;s name (gnome, xfce, ...), which stays English; %2 is why</extracomment>
        <translation>%1, motivo: %2</translation>
    </message>
    <message>
        <source>no display (the wallpaper is made at 1920x1080)</source>
        <translation>sin pantalla (el fondo se hace a 1920x1080)</translation>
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
        <translation>en marcha%1; cambio «%2»; imagen %3, instalada: %4</translation>
    </message>
    <message>
        <source> (no notification area: reach it with &apos;pellucarion-diri-cli show&apos;)</source>
        <translation> (sin área de notificación: se abre con «pellucarion-diri-cli show»)</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>ninguna todavía</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>the tray program&apos;s last installation failed (%1): fix that, then run &apos;pellucarion-diri-cli redraw&apos;.</source>
        <translation>la última instalación del programa de la bandeja falló (%1): corríjalo y luego ejecute «pellucarion-diri-cli redraw».</translation>
    </message>
    <message>
        <source>runs, but is not on the session bus</source>
        <translation>en marcha, pero no está en el bus de sesión</translation>
    </message>
    <message>
        <source>the tray program runs but cannot be reached over the session bus (DBUS_SESSION_BUS_ADDRESS): end it from its menu and start it again in this session.</source>
        <translation>el programa de la bandeja está en marcha pero no se alcanza por el bus de sesión (DBUS_SESSION_BUS_ADDRESS): ciérrelo desde su menú y vuelva a iniciarlo en esta sesión.</translation>
    </message>
    <message>
        <source>not running (start it: pellucarion-diri; at login: pellucarion-diri-cli autostart on)</source>
        <translation>no está en marcha (iniciarlo: pellucarion-diri; al iniciar sesión: pellucarion-diri-cli autostart on)</translation>
    </message>
    <message>
        <source>%1 not written yet (defaults)</source>
        <translation>%1 aún no escrito (valores predeterminados)</translation>
    </message>
    <message>
        <source>%1 is damaged (%2 bytes)</source>
        <translation>%1 está dañado (%2 bytes)</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged: delete it, and the program writes a new one the next time its window is hidden.</source>
        <translation>el archivo de configuración %1 está dañado: bórrelo y el programa escribirá uno nuevo la próxima vez que se oculte su ventana.</translation>
    </message>
    <message>
        <source>%1 valid; picture %2, installed %3</source>
        <translation>%1 válido; imagen %2, instalada: %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>%1 not made yet</source>
        <translation>%1 aún no hecho</translation>
    </message>
    <message>
        <source>%1 valid, %2x%3</source>
        <translation>%1 válido, %2x%3</translation>
    </message>
    <message>
        <source>the wallpaper file %1 %2: run &apos;pellucarion-diri-cli redraw&apos; to make it again.</source>
        <translation>el archivo de fondo %1 %2: ejecute «pellucarion-diri-cli redraw» para hacerlo de nuevo.</translation>
    </message>
    <message>
        <source>nothing that can be read back</source>
        <translation>nada que se pueda volver a leer</translation>
    </message>
    <message>
        <source>%1 (ours)</source>
        <translation>%1 (el nuestro)</translation>
    </message>
    <message>
        <source>%1 (not ours)</source>
        <translation>%1 (no es el nuestro)</translation>
    </message>
    <message>
        <source>the desktop shows %1 instead of the calendar wallpaper (set behind the program&apos;s back?): run &apos;pellucarion-diri-cli redraw&apos; to set it again.</source>
        <translation>el escritorio muestra %1 en lugar del fondo con calendario (¿cambiado a espaldas del programa?): ejecute «pellucarion-diri-cli redraw» para volver a ponerlo.</translation>
    </message>
    <message>
        <source>the desktop&apos;s settings cannot be read (%1): start the desktop&apos;s settings service or run in the desktop session.</source>
        <translation>no se puede leer la configuración del escritorio (%1): inicie el servicio de configuración del escritorio o ejecútelo en la sesión del escritorio.</translation>
    </message>
    <message>
        <source>cannot be read back on %1</source>
        <translation>no se puede volver a leer en %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>nothing (the desktop showed the calendar wallpaper already)</source>
        <translation>nada (el escritorio ya mostraba el fondo con calendario)</translation>
    </message>
    <message>
        <source>the desktop&apos;s own wallpaper (restore gives it back)</source>
        <translation>el fondo propio del escritorio (restore lo devuelve)</translation>
    </message>
    <message>
        <source>all is well</source>
        <translation>todo va bien</translation>
    </message>
    <message>
        <source>No monitors reported (wallpaper set by %1): one wallpaper of %2x%3</source>
        <extracomment>%1 is the backend&apos;s name (gnome, xfce, none, ...), which stays English; %2x%3 the size</extracomment>
        <translation>No se informó de ningún monitor (fondo puesto por %1): un fondo de %2x%3</translation>
    </message>
    <message>
        <source>Monitors reported by %1 (wallpaper set by %2):</source>
        <extracomment>%1 is who reported them (RandR, sway, Plasma, Qt), %2 the backend&apos;s name (gnome, xfce, ...); both stay English</extracomment>
        <translation>Monitores según %1 (fondo puesto por %2):</translation>
    </message>
    <message>
        <source>all monitors, spanned</source>
        <translation>todos los monitores, en un solo fondo</translation>
    </message>
    <message>
        <source>the tray program did not end; end it from its menu (Exit), then run restore again</source>
        <translation>el programa de la bandeja no terminó; ciérrelo desde su menú (Salir) y luego vuelva a ejecutar restore</translation>
    </message>
    <message>
        <source>tray program ended</source>
        <translation>programa de la bandeja cerrado</translation>
    </message>
    <message>
        <source>no desktop whose wallpaper the program sets was found here</source>
        <translation>aquí no se encontró ningún escritorio cuyo fondo ponga el programa</translation>
    </message>
    <message>
        <source>nothing to restore on %1: it forgets the wallpaper at logout, so the next login shows its own again</source>
        <extracomment>%1 is the backend&apos;s name (sway, x11, ...), which stays English</extracomment>
        <translation>nada que devolver en %1: olvida el fondo al cerrar la sesión, así que el próximo inicio de sesión vuelve a mostrar el suyo</translation>
    </message>
    <message>
        <source>nothing to restore on %1: the program cannot read what it showed</source>
        <translation>nada que devolver en %1: el programa no puede leer lo que mostraba</translation>
    </message>
    <message>
        <source>no wallpaper of %1 was kept (%2): the program has not changed it, or it was restored already</source>
        <extracomment>%1 is the backend&apos;s name (gnome, xfce, ...), %2 the file it would be kept in</extracomment>
        <translation>no se guardó ningún fondo de %1 (%2): el programa no lo ha cambiado, o ya se devolvió</translation>
    </message>
    <message>
        <source>nothing to give back on %1: it showed the calendar wallpaper already when the program first changed it; choose a wallpaper in the desktop&apos;s settings</source>
        <translation>nada que devolver en %1: ya mostraba el fondo con calendario cuando el programa lo cambió por primera vez; elija un fondo en la configuración del escritorio</translation>
    </message>
    <message>
        <source>restored the wallpaper of %1</source>
        <extracomment>%1 is the backend&apos;s name (gnome, xfce, ...)</extracomment>
        <translation>fondo de %1 devuelto</translation>
    </message>
    <message>
        <source>no tray program runs, and none is installed at %1</source>
        <translation>no hay ningún programa de la bandeja en marcha, y no hay ninguno instalado en %1</translation>
    </message>
    <message>
        <source>cannot start %1</source>
        <translation>no se puede iniciar %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <comment>after a file&apos;s name</comment>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>cannot be used: %1</source>
        <translation>no se puede usar: %1</translation>
    </message>
    <message>
        <source>the kept wallpaper cannot be used (%1): restore cannot give the desktop&apos;s own wallpaper back; move the file away.</source>
        <translation>el fondo guardado no se puede usar (%1): restore no puede devolver al escritorio su propio fondo; mueva el archivo.</translation>
    </message>
    <message>
        <source>the kept wallpaper of %1 cannot be given back, nothing was changed: %2</source>
        <extracomment>%1 is the backend&apos;s name (gnome, xfce, ...), %2 the file and what is wrong with it</extracomment>
        <translation>no se puede devolver el fondo guardado de %1; no se ha cambiado nada: %2</translation>
    </message>
    <message>
        <source>events:</source>
        <translation>eventos:</translation>
    </message>
    <message>
        <source>the event source %1 cannot be read (%2): fix it or take it out of EventSources in %3.</source>
        <translation>la fuente de eventos %1 no se puede leer (%2): corríjala o quítela de EventSources en %3.</translation>
    </message>
    <message>
        <source>%1: one event</source>
        <extracomment>%1 is an event source (a file or a folder)</extracomment>
        <translation>%1: un evento</translation>
    </message>
    <message>
        <source>%1: %2 events</source>
        <extracomment>%1 is an event source (a file or a folder), %2 a number other than one</extracomment>
        <translation>%1: %2 eventos</translation>
    </message>
    <message>
        <source>%1: and %2 more skipped</source>
        <extracomment>%1 is an event source, %2 how many more events or files were skipped</extracomment>
        <translation>%1: y %2 más omitidos</translation>
    </message>
    <message>
        <source>--days takes a number of days from 1 to %1</source>
        <extracomment>%1 is the largest number of days</extracomment>
        <translation>--days toma un número de días de 1 a %1</translation>
    </message>
    <message>
        <source>no event sources: give --events FILE or set EventSources in the settings</source>
        <translation>no hay fuentes de eventos: indique --events ARCHIVO o configure EventSources en la configuración</translation>
    </message>
    <message>
        <source>List the occurrences of the events in a window of days</source>
        <translation>Listar las apariciones de los eventos en un intervalo de días</translation>
    </message>
    <message>
        <source>Lists the occurrences of the events of the event sources that overlap the window of N days
from DATE, one a line, sorted by start: START, END and SUMMARY separated by tabs, in local
time as YYYY-MM-DDTHH:MM, or YYYY-MM-DD for all-day events; END is exclusive. The sources
are the --events given, else EventSources in the settings.

A damaged event or file is skipped with a line on stderr and the rest is listed; the exit
status is 1 when a source could not be read at all.</source>
        <translation>Lista las apariciones de los eventos de las fuentes de eventos que se solapan con el intervalo de
N días desde DATE, una por línea, ordenadas por inicio: START, END y SUMMARY separados por
tabuladores, en hora local como YYYY-MM-DDTHH:MM, o YYYY-MM-DD para eventos de todo el día; END
queda excluido. Las fuentes son los --events indicados, si no EventSources en la configuración.

Un evento o archivo dañado se omite con una línea en stderr y se lista el resto; el código de
salida es 1 cuando una fuente no se pudo leer en absoluto.</translation>
    </message>
    <message>
        <source>the first day of the window (default: today)</source>
        <translation>el primer día del intervalo (por defecto: hoy)</translation>
    </message>
    <message>
        <source>the number of days of the window (default: 30)</source>
        <translation>el número de días del intervalo (por defecto: 30)</translation>
    </message>
    <message>
        <source>The calendar flags&apos; defaults: sunday, no week numbers, top-right, 80; the saved
calendar settings and EventSources are not read, so that a script gets the same
picture anywhere.</source>
        <translation>Valores por defecto de las opciones del calendario: sunday, sin números de semana, top-right, 80;
no se leen los ajustes guardados ni EventSources, para que un script obtenga la misma
imagen en todas partes.</translation>
    </message>
    <message>
        <source>--store-secret takes an http, https or webcal address</source>
        <translation>--store-secret espera una dirección http, https o webcal</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>no se puede leer la entrada estándar</translation>
    </message>
    <message>
        <source>the secret store did not keep it: %1</source>
        <extracomment>%1 is the secret store&apos;s own words</extracomment>
        <translation>el depósito de secretos no lo guardó: %1</translation>
    </message>
    <message>
        <source>keep the password of ADDRESS (the user name is in it), or its token, read from standard input, in the desktop&apos;s secret store; nothing listed</source>
        <translation>guardar la contraseña de DIRECCIÓN (el nombre de usuario va en ella), o su token, leída de la entrada estándar, en el depósito de secretos del escritorio; no se lista nada</translation>
    </message>
    <message>
        <source>%1: fetched %2, changed %3</source>
        <extracomment>%1 is a calendar&apos;s address, %2 when it was last fetched, %3 when its copy last changed</extracomment>
        <translation>%1: descargado %2, cambiado %3</translation>
    </message>
    <message>
        <source>an .ics file, a folder of them, an http, https or webcal address, or eds: (the desktop&apos;s calendars); holidays:SOURCE for holidays; repeatable; replaces EventSources</source>
        <translation>un archivo .ics, una carpeta de ellos, una dirección http, https o webcal, o eds: (los calendarios del escritorio); holidays:SOURCE para festivos; repetible; sustituye a EventSources</translation>
    </message>
    <message>
        <source>calendar:</source>
        <translation>calendario:</translation>
    </message>
    <message>
        <source>%1: no font family &apos;%2&apos; is installed; the calendar uses its default font</source>
        <extracomment>%1 is the setting&apos;s name, %2 a font family</extracomment>
        <translation>%1: no hay ninguna familia tipográfica «%2» instalada; el calendario usa su fuente predeterminada</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a colour as #rrggbb; the calendar uses its own</source>
        <extracomment>%1 is the setting&apos;s name, %2 its value</extracomment>
        <translation>%1: «%2» no es un color de la forma #rrggbb; el calendario usa el suyo</translation>
    </message>
    <message>
        <source>1, 2 or 3 months: this one and the next ones (default 1)</source>
        <translation>1, 2 o 3 meses: este y los siguientes (predeterminado 1)</translation>
    </message>
    <message>
        <source>an installed font family for the calendar (fc-list : family)</source>
        <translation>una familia tipográfica instalada para el calendario (fc-list : family)</translation>
    </message>
    <message>
        <source>the colour of the month and year</source>
        <translation>el color del mes y el año</translation>
    </message>
    <message>
        <source>the colour of the weekday names and week numbers</source>
        <translation>el color de los días de la semana y los números de semana</translation>
    </message>
    <message>
        <source>the colour of the day numbers</source>
        <translation>el color de los números de los días</translation>
    </message>
    <message>
        <source>the colour of today&apos;s frame</source>
        <translation>el color del marco de hoy</translation>
    </message>
    <message>
        <source>the colour of the holidays&apos; numbers</source>
        <translation>el color de los días festivos</translation>
    </message>
    <message>
        <source>the colour of the mark under a day with events</source>
        <translation>el color de la marca bajo un día con eventos</translation>
    </message>
    <message>
        <source>%1 takes a colour as #rrggbb, not &apos;%2&apos;</source>
        <translation>%1 toma un color de la forma #rrggbb, no «%2»</translation>
    </message>
    <message>
        <source>%1: no font family &apos;%2&apos; is installed</source>
        <translation>%1: no hay ninguna familia tipográfica «%2» instalada</translation>
    </message>
    <message>
        <source>off, or auto: the box&apos;s shade and the calendar&apos;s colours chosen from the picture so that every text stays legible</source>
        <translation>off o auto: el tono del recuadro y los colores del calendario elegidos según la imagen, para que todo texto siga legible</translation>
    </message>
    <message>
        <source>last set:</source>
        <translation>último cambio:</translation>
    </message>
    <message>
        <source>an unknown desktop</source>
        <translation>un escritorio desconocido</translation>
    </message>
    <message>
        <source>%1, %2 (files reused)</source>
        <extracomment>%1 a date and time, %2 the desktop&apos;s name (X11 root window, sway, ...)</extracomment>
        <translation>%1, %2 (archivos reutilizados)</translation>
    </message>
    <message>
        <source>%1, %2 (composed)</source>
        <translation>%1, %2 (compuesto)</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>sin registro</translation>
    </message>
    <message>
        <source>for the desktop&apos;s light or dark style: dark darkens the whole picture before the calendar is laid on it (default: light)</source>
        <translation>para el estilo claro u oscuro del escritorio: oscuro oscurece toda la imagen antes de poner el calendario encima (predeterminado: claro)</translation>
    </message>
</context>
<context>
    <name>DesktopError</name>
    <message>
        <source>The wallpaper command is empty.</source>
        <translation>La orden del fondo está vacía.</translation>
    </message>
    <message>
        <source>The wallpaper path is not valid UTF-8, so no command can be given it.</source>
        <translation>La ruta del fondo no es UTF-8 válido, así que no se le puede dar a ninguna orden.</translation>
    </message>
    <message>
        <source>Could not start the wallpaper command %1: %2</source>
        <translation>No se pudo iniciar la orden del fondo %1: %2</translation>
    </message>
    <message>
        <source>The wallpaper command %1 was stopped: the program is ending.</source>
        <translation>La orden del fondo %1 se detuvo: el programa está terminando.</translation>
    </message>
    <message>
        <source>The wallpaper command %1 did not finish within 30 seconds.</source>
        <translation>La orden del fondo %1 no terminó en 30 segundos.</translation>
    </message>
    <message>
        <source>The wallpaper command %1 crashed. %2</source>
        <translation>La orden del fondo %1 terminó de forma anómala. %2</translation>
    </message>
    <message>
        <source>The wallpaper command %1 failed (exit status %2). %3</source>
        <translation>La orden del fondo %1 falló (estado de salida %2). %3</translation>
    </message>
    <message>
        <source>The settings schema %1 is not installed.</source>
        <translation>El esquema de configuración %1 no está instalado.</translation>
    </message>
    <message>
        <source>The kept value of %1 cannot be read: %2</source>
        <translation>No se puede leer el valor guardado de %1: %2</translation>
    </message>
    <message>
        <source>%1 %2 cannot be changed (it may be locked by the administrator).</source>
        <translation>No se puede cambiar %1 %2 (quizá lo haya bloqueado el administrador).</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s shell did not answer: %1</source>
        <translation>El shell de KDE Plasma no respondió: %1</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s shell gave an answer that is not a list of desktops.</source>
        <translation>El shell de KDE Plasma dio una respuesta que no es una lista de escritorios.</translation>
    </message>
    <message>
        <source>XFCE&apos;s settings service (xfconfd) did not answer: %1</source>
        <translation>El servicio de configuración de XFCE (xfconfd) no respondió: %1</translation>
    </message>
    <message>
        <source>XFCE: could not put back %1: %2</source>
        <translation>XFCE: no se pudo restablecer %1: %2</translation>
    </message>
    <message>
        <source>No wallpaper backend was chosen.</source>
        <translation>No se eligió ningún método para poner el fondo.</translation>
    </message>
    <message>
        <source>No way to set the wallpaper on this desktop (XDG_CURRENT_DESKTOP=%1): set %2 in %3, for example %2=&quot;feh --bg-scale %f&quot;.</source>
        <translation>No hay forma de poner el fondo en este escritorio (XDG_CURRENT_DESKTOP=%1): ponga %2 en %3, por ejemplo %2=&quot;feh --bg-scale %f&quot;.</translation>
    </message>
    <message>
        <source>%1 takes one picture for all monitors, and none was made.</source>
        <translation>%1 usa una sola imagen para todos los monitores, y no se hizo ninguna.</translation>
    </message>
    <message>
        <source>%1&apos;s settings schema %2 is not installed.</source>
        <translation>El esquema de configuración %2 de %1 no está instalado.</translation>
    </message>
    <message>
        <source>GSettings has no place to keep the wallpaper setting (install dconf-gsettings-backend).</source>
        <translation>GSettings no tiene dónde guardar la configuración del fondo (instale dconf-gsettings-backend).</translation>
    </message>
    <message>
        <source>%1 (the path is not valid UTF-8)</source>
        <translation>%1 (la ruta no es UTF-8 válido)</translation>
    </message>
    <message>
        <source>%1&apos;s wallpaper setting was not saved: the settings service (dconf) could not be reached over the D-Bus session bus.</source>
        <translation>La configuración del fondo de %1 no se guardó: no se pudo llegar al servicio de configuración (dconf) por el bus de sesión de D-Bus.</translation>
    </message>
    <message>
        <source>%1&apos;s wallpaper setting %2 %3 cannot be changed (it may be locked by the administrator).</source>
        <translation>No se puede cambiar la configuración del fondo %2 %3 de %1 (quizá la haya bloqueado el administrador).</translation>
    </message>
    <message>
        <source>KDE Plasma: no D-Bus session bus (%1).</source>
        <translation>KDE Plasma: no hay bus de sesión de D-Bus (%1).</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s shell did not take the wallpaper: %1</source>
        <translation>El shell de KDE Plasma no aceptó el fondo: %1</translation>
    </message>
    <message>
        <source>sway: could not send the command: %1</source>
        <translation>sway: no se pudo enviar la orden: %1</translation>
    </message>
    <message>
        <source>sway did not answer within %1 seconds.</source>
        <translation>sway no respondió en %1 segundos.</translation>
    </message>
    <message>
        <source>sway closed its IPC connection.</source>
        <translation>sway cerró su conexión IPC.</translation>
    </message>
    <message>
        <source>sway: SWAYSOCK is not set, so sway cannot be reached.</source>
        <translation>sway: SWAYSOCK no está definida, así que no se puede llegar a sway.</translation>
    </message>
    <message>
        <source>sway: the socket path in SWAYSOCK is too long.</source>
        <translation>sway: la ruta del socket en SWAYSOCK es demasiado larga.</translation>
    </message>
    <message>
        <source>sway: cannot connect to %1: %2</source>
        <translation>sway: no se puede conectar con %1: %2</translation>
    </message>
    <message>
        <source>sway sent an answer that is not sway IPC.</source>
        <translation>sway envió una respuesta que no es IPC de sway.</translation>
    </message>
    <message>
        <source>sway sent no result for the wallpaper command.</source>
        <translation>sway no envió ningún resultado para la orden del fondo.</translation>
    </message>
    <message>
        <source>sway refused the wallpaper: %1</source>
        <translation>sway rechazó el fondo: %1</translation>
    </message>
    <message>
        <source>swaybg is not installed; it draws the wallpaper on this Wayland desktop.</source>
        <translation>swaybg no está instalado; es quien dibuja el fondo en este escritorio Wayland.</translation>
    </message>
    <message>
        <source>swaybg needs a Wayland session (WAYLAND_DISPLAY is not set).</source>
        <translation>swaybg necesita una sesión Wayland (WAYLAND_DISPLAY no está definida).</translation>
    </message>
    <message>
        <source>The wallpaper path is not valid UTF-8, so swaybg cannot be given it.</source>
        <translation>La ruta del fondo no es UTF-8 válido, así que no se le puede dar a swaybg.</translation>
    </message>
    <message>
        <source>Could not start swaybg.</source>
        <translation>No se pudo iniciar swaybg.</translation>
    </message>
    <message>
        <source>swaybg stopped at once: the compositor may not support it.</source>
        <translation>swaybg se detuvo enseguida: puede que el compositor no lo admita.</translation>
    </message>
    <message>
        <source>sway cannot take a wallpaper path with control characters: %1</source>
        <translation>sway no admite una ruta de fondo con caracteres de control: %1</translation>
    </message>
    <message>
        <source>sway: the output name %1 cannot be given to sway safely.</source>
        <translation>sway: el nombre de salida %1 no se puede dar a sway con seguridad.</translation>
    </message>
    <message>
        <source>sway: an output without a name.</source>
        <translation>sway: una salida sin nombre.</translation>
    </message>
    <message>
        <source>Cannot read the wallpaper file %1: %2</source>
        <translation>No se puede leer el archivo del fondo %1: %2</translation>
    </message>
    <message>
        <source>The wallpaper file %1 is not a picture that can be shown.</source>
        <translation>El archivo del fondo %1 no es una imagen que se pueda mostrar.</translation>
    </message>
    <message>
        <source>Cannot open the X display %1.</source>
        <translation>No se puede abrir la pantalla X %1.</translation>
    </message>
    <message>
        <source>The X display&apos;s colour format (depth %1) is not supported for the wallpaper.</source>
        <translation>El formato de color de la pantalla X (profundidad %1) no se admite para el fondo.</translation>
    </message>
    <message>
        <source>The X server did not create the wallpaper atoms.</source>
        <translation>El servidor X no creó los átomos del fondo.</translation>
    </message>
    <message>
        <source>The X server closed the connection while the wallpaper was set.</source>
        <translation>El servidor X cerró la conexión mientras se ponía el fondo.</translation>
    </message>
    <message>
        <source>XFCE: the wallpaper path is not valid UTF-8, xfconf cannot store it.</source>
        <translation>XFCE: la ruta del fondo no es UTF-8 válido, xfconf no puede guardarla.</translation>
    </message>
    <message>
        <source>XFCE: no D-Bus session bus (%1).</source>
        <translation>XFCE: no hay bus de sesión de D-Bus (%1).</translation>
    </message>
    <message>
        <source>XFCE: no desktop backdrop was found in xfconf and no monitor to make one for.</source>
        <translation>XFCE: no se encontró ningún fondo de escritorio en xfconf ni ningún monitor para el que crear uno.</translation>
    </message>
    <message>
        <source>XFCE: could not set %1: %2</source>
        <translation>XFCE: no se pudo establecer %1: %2</translation>
    </message>
    <message>
        <source>not one of the values the setting takes</source>
        <translation>no es ninguno de los valores del ajuste</translation>
    </message>
    <message>
        <source>%1 is missing or not of its kind</source>
        <extracomment>%1 names the part of the kept state that is wrong, such as a settings key</extracomment>
        <translation>%1 falta o no es del tipo debido</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>too large to be a kept wallpaper</source>
        <translation>demasiado grande para un fondo guardado</translation>
    </message>
    <message>
        <source>not a kept wallpaper (%1)</source>
        <translation>no es un fondo guardado (%1)</translation>
    </message>
</context>
<context>
    <name>DesktopSession</name>
    <message>
        <source>the WallpaperCommand setting is set</source>
        <translation>el ajuste WallpaperCommand está definido</translation>
    </message>
    <message>
        <source>%1=%2 names it</source>
        <translation>%1=%2 lo nombra</translation>
    </message>
    <message>
        <source>no desktop named; SWAYSOCK is set</source>
        <translation>ningún escritorio nombrado; SWAYSOCK está definido</translation>
    </message>
    <message>
        <source>no desktop named; org.kde.plasmashell is on the session bus</source>
        <translation>ningún escritorio nombrado; org.kde.plasmashell está en el bus de sesión</translation>
    </message>
    <message>
        <source>no desktop named; org.xfce.xfdesktop is on the session bus</source>
        <translation>ningún escritorio nombrado; org.xfce.xfdesktop está en el bus de sesión</translation>
    </message>
    <message>
        <source>no desktop named; a Wayland display, and swaybg is installed</source>
        <translation>ningún escritorio nombrado; una pantalla Wayland, y swaybg está instalado</translation>
    </message>
    <message>
        <source>no desktop named or found running; an X display</source>
        <translation>ningún escritorio nombrado ni en marcha; una pantalla X</translation>
    </message>
    <message>
        <source>no desktop named, none found running, no display</source>
        <translation>ningún escritorio nombrado, ninguno en marcha, sin pantalla</translation>
    </message>
</context>
<context>
    <name>DirectoryListBox</name>
    <message>
        <source>Cannot change to directory %1</source>
        <translation>No se puede abrir la carpeta %1</translation>
    </message>
</context>
<context>
    <name>DriveComboBox</name>
    <message>
        <source>The mounted volumes did not answer (a network drive that is gone?); only / is listed.</source>
        <translation>Los volúmenes montados no respondieron (¿una unidad de red que ya no está?); solo se muestra /.</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <source>is not an iCalendar file</source>
        <translation>no es un archivo iCalendar</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>an event is cut short (no END:VEVENT) and skipped</source>
        <translation>un evento está cortado (sin END:VEVENT) y se omite</translation>
    </message>
    <message>
        <source>without a name</source>
        <translation>sin nombre</translation>
    </message>
    <message>
        <source>event &quot;%1&quot; skipped: %2</source>
        <extracomment>%1 is the event&apos;s summary or UID, %2 why it is skipped</extracomment>
        <translation>evento «%1» omitido: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>it has no start (DTSTART)</source>
        <translation>no tiene inicio (DTSTART)</translation>
    </message>
    <message>
        <source>its start (DTSTART) cannot be read</source>
        <translation>su inicio (DTSTART) no se puede leer</translation>
    </message>
    <message>
        <source>it ends before it starts</source>
        <translation>termina antes de empezar</translation>
    </message>
    <message>
        <source>its rule (RRULE) cannot be read</source>
        <translation>su regla (RRULE) no se puede leer</translation>
    </message>
    <message>
        <source>event &quot;%1&quot;: unknown time zone %2, taken as local time</source>
        <extracomment>%1 is the event&apos;s summary, %2 a time zone&apos;s name from the file</extracomment>
        <translation>evento «%1»: zona horaria %2 desconocida, tomada como hora local</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>is larger than %1 MiB</source>
        <translation>ocupa más de %1 MiB</translation>
    </message>
    <message>
        <source>event &quot;%1&quot; repeats too often: only its first %2 occurrences in the window are kept</source>
        <extracomment>%1 is the event&apos;s summary, %2 the number of occurrences kept</extracomment>
        <translation>el evento «%1» se repite demasiado: solo se guardan sus primeras %2 apariciones en el intervalo</translation>
    </message>
    <message>
        <source>event &quot;%1&quot;: its rule (RRULE) cannot be followed, only its first occurrence is kept</source>
        <translation>evento «%1»: su regla (RRULE) no se puede seguir, solo se guarda su primera aparición</translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation>la carpeta no se puede leer</translation>
    </message>
    <message>
        <source>only http, https and webcal addresses are read</source>
        <translation>solo se leen direcciones http, https y webcal</translation>
    </message>
    <message>
        <source>not fetched yet</source>
        <translation>aún no descargado</translation>
    </message>
    <message>
        <source>cannot be fetched: %1</source>
        <translation>no se puede descargar: %1</translation>
    </message>
    <message>
        <source>the last fetch failed (%1); the copy of %2 is used</source>
        <extracomment>%1 is what went wrong (the server&apos;s or the network&apos;s words), %2 when the copy was fetched</extracomment>
        <translation>la última descarga falló (%1); se usa la copia del %2</translation>
    </message>
    <message>
        <source>the desktop&apos;s calendars cannot be read: their module cannot be loaded (%1)</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>los calendarios del escritorio no se pueden leer: su módulo no se puede cargar (%1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s calendars (Evolution Data Server) are not running</source>
        <translation>los calendarios del escritorio (Evolution Data Server) no están en marcha</translation>
    </message>
    <message>
        <source>the desktop&apos;s calendars (Evolution Data Server) do not answer (waited %1 seconds)</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>los calendarios del escritorio (Evolution Data Server) no responden (se esperó %1 segundos)</translation>
    </message>
    <message>
        <source>the desktop&apos;s calendars (Evolution Data Server) cannot be reached: %1</source>
        <extracomment>%1 is the service&apos;s own words</extracomment>
        <translation>no se puede acceder a los calendarios del escritorio (Evolution Data Server): %1</translation>
    </message>
    <message>
        <source>no calendar of the desktop is named %1 or has that UID (it has none)</source>
        <extracomment>%1 is the calendar&apos;s name or UID asked for</extracomment>
        <translation>ningún calendario del escritorio se llama %1 ni tiene ese UID (no hay ninguno)</translation>
    </message>
    <message>
        <source>no calendar of the desktop is named %1 or has that UID (it has: %2)</source>
        <extracomment>%1 is the calendar&apos;s name or UID asked for, %2 the names of the calendars there are</extracomment>
        <translation>ningún calendario del escritorio se llama %1 ni tiene ese UID (hay: %2)</translation>
    </message>
    <message>
        <source>does not answer (waited %1 seconds)</source>
        <extracomment>of one of the desktop&apos;s calendars; %1 is a number of seconds</extracomment>
        <translation>no responde (se esperó %1 segundos)</translation>
    </message>
</context>
<context>
    <name>InstallError</name>
    <message>
        <source>Cannot make a wallpaper of %1: %2</source>
        <translation>No se puede hacer un fondo de %1: %2</translation>
    </message>
    <message>
        <source>Cannot save the wallpaper of %1: %2</source>
        <translation>No se puede guardar el fondo de %1: %2</translation>
    </message>
    <message>
        <source>Cannot set the desktop wallpaper: %1</source>
        <translation>No se puede cambiar el fondo del escritorio: %1</translation>
    </message>
    <message>
        <source>the collection directory does not answer (is it on a network drive that is gone?)</source>
        <translation>la carpeta de la colección no responde (¿está en una unidad de red que ya no está?)</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>About / Help</source>
        <translation>Acerca de / Ayuda</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Contact address</source>
        <translation>Dirección de contacto</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Visit Home</source>
        <translation>Visitar la web</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Display Help</source>
        <translation>Mostrar la ayuda</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Ayuda web</translation>
    </message>
    <message>
        <source>Display Online Help - may be NEWER!</source>
        <translation>Mostrar la ayuda en línea: ¡puede ser MÁS NUEVA!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TFormAddress</name>
    <message>
        <source>Calendar address</source>
        <translation>Dirección de un calendario</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s secret store, never in the settings.</source>
        <translation>La contraseña se guarda en el depósito de secretos del escritorio, nunca en los ajustes.</translation>
    </message>
    <message>
        <source>An http, https or webcal address of an iCalendar file.</source>
        <translation>Una dirección http, https o webcal de un archivo iCalendar.</translation>
    </message>
</context>
<context>
    <name>TFormCalendar</name>
    <message>
        <source>Week starts on</source>
        <translation>Inicio semana</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>As the language has it</source>
        <translation>Según el idioma</translation>
    </message>
    <message>
        <source>Click for the first day of the week</source>
        <translation>Clic para elegir el primer día de la semana</translation>
    </message>
    <message>
        <source>Week numbers</source>
        <translation>N.º de semana</translation>
    </message>
    <message>
        <source>Show ISO week numbers</source>
        <translation>Mostrar semanas ISO</translation>
    </message>
    <message>
        <source>Click to switch week numbers</source>
        <translation>Clic para mostrar u ocultar los números de semana</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Esquina</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Click to move the calendar to the next corner</source>
        <translation>Clic para llevar el calendario a la esquina siguiente</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Click to change the calendar&apos;s size</source>
        <translation>Clic para cambiar el tamaño del calendario</translation>
    </message>
    <message>
        <source>Calendar options</source>
        <translation>Opciones del calendario</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close Calendar options</source>
        <translation>Cerrar las opciones del calendario</translation>
    </message>
    <message>
        <source>The setting could not be saved to %1. It stays in effect until the program ends.</source>
        <translation>No se pudo guardar el ajuste en %1. Seguirá vigente hasta que termine el programa.</translation>
    </message>
    <message>
        <source>Cannot show %1 in the preview: %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the decoder&apos;s own words (English).</extracomment>
        <translation>No se puede mostrar %1 en la vista previa: %2</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>Event titles</source>
        <translation>Con los títulos</translation>
    </message>
    <message>
        <source>Days and times only</source>
        <translation>Solo días y horas</translation>
    </message>
    <message>
        <source>Click for what the list of coming events beside the calendar shows</source>
        <translation>Clic para elegir qué muestra la lista de próximos eventos</translation>
    </message>
    <message>
        <source>Days ahead</source>
        <translation>Días adelante</translation>
    </message>
    <message>
        <source>Click for how many days the agenda looks ahead, today the first</source>
        <translation>Clic para elegir cuántos días mira adelante la agenda, hoy el primero</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendarios</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Archivo…</translation>
    </message>
    <message>
        <source>Add an iCalendar file (.ics)</source>
        <translation>Añadir un archivo iCalendar (.ics)</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Carpeta…</translation>
    </message>
    <message>
        <source>Add a folder of .ics files, one event a file</source>
        <translation>Añadir una carpeta de archivos .ics, un evento por archivo</translation>
    </message>
    <message>
        <source>Add address…</source>
        <translation>Dirección…</translation>
    </message>
    <message>
        <source>Add a calendar published at an http, https or webcal address</source>
        <translation>Añadir un calendario publicado en una dirección http, https o webcal</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove the selected calendar from the list</source>
        <translation>Quitar de la lista el calendario elegido</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Festivos</translation>
    </message>
    <message>
        <source>Draw the days of the selected calendar as holidays</source>
        <translation>Dibujar los días del calendario elegido como festivos</translation>
    </message>
    <message>
        <source>%1 (holidays)</source>
        <extracomment>A calendar whose days are drawn as holidays; %1 is its file, folder or address.</extracomment>
        <translation>%1 (festivos)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a calendar&apos;s file, folder or address, %2 the first thing wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The calendars could not be saved to %1.</source>
        <translation>No se pudieron guardar los calendarios en %1.</translation>
    </message>
    <message>
        <source>Add a calendar file</source>
        <translation>Añadir un archivo de calendario</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics *.ICS)</source>
        <translation>Archivos iCalendar (*.ics *.ICS)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Add a folder of calendar files</source>
        <translation>Añadir una carpeta de archivos de calendario</translation>
    </message>
    <message>
        <source>Folder of calendar files</source>
        <translation>Carpeta de calendarios</translation>
    </message>
    <message>
        <source>This is not an http, https or webcal address.</source>
        <translation>Esto no es una dirección http, https o webcal.</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop&apos;s secret store: %1</source>
        <extracomment>%1 is the secret store&apos;s own words.</extracomment>
        <translation>No se pudo guardar la contraseña en el depósito de secretos del escritorio: %1</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Click for how many months it shows: this one and the next</source>
        <translation>Pulse para cuántos meses muestra: este y los siguientes</translation>
    </message>
    <message>
        <source>Month and year</source>
        <translation>Mes y año</translation>
    </message>
    <message>
        <source>Weekday names</source>
        <translation>Días de la semana</translation>
    </message>
    <message>
        <source>Day numbers</source>
        <translation>Números de los días</translation>
    </message>
    <message>
        <source>Today&apos;s frame</source>
        <translation>Marco de hoy</translation>
    </message>
    <message>
        <source>Days with events</source>
        <translation>Días con eventos</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>The font the calendar is drawn in</source>
        <translation>La fuente con que se dibuja el calendario</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>The calendar&apos;s own font, as designed.</extracomment>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Click to choose the colour of: %1</source>
        <translation>Pulse para elegir el color: %1</translation>
    </message>
    <message>
        <source>Designed colours</source>
        <translation>Colores originales</translation>
    </message>
    <message>
        <source>Click to draw the calendar in its own colours again</source>
        <translation>Pulse para volver a dibujar el calendario con sus propios colores</translation>
    </message>
    <message>
        <source>Legibility</source>
        <translation>Legibilidad</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Click to let the picture choose the box&apos;s shade and the colours, so that the calendar stays legible</source>
        <translation>Haga clic para que la imagen elija el tono del recuadro y los colores, y el calendario siga legible</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fija</translation>
    </message>
</context>
<context>
    <name>TFormFull</name>
    <message>
        <source>Pellucarion Full</source>
        <extracomment>The window&apos;s name in window lists: the full edition of the program.</extracomment>
        <translation>Pellucarion completo</translation>
    </message>
    <message>
        <source>A few words about full version of Pellucarion...</source>
        <translation>Unas palabras sobre Pellucarion completo…</translation>
    </message>
    <message>
        <source>If you like this software, you should try the full version of Pellucarion! Here is a brief list of Pellucarion features:</source>
        <translation>¿Le gusta este programa? ¡Pruebe Pellucarion completo! Estas son sus funciones:</translation>
    </message>
    <message>
        <source>- Easy Reminder service
- Customizable calendar font, size, style and position
- Wallpaper management from System Tray
- Larger wallpaper browser</source>
        <extracomment>Four lines of at most 371 pixels each.</extracomment>
        <translation>- Servicio de recordatorios sencillo
- Fuente, tamaño, estilo y posición del calendario
- Fondos gestionados desde la bandeja del sistema
- Explorador de fondos más grande</translation>
    </message>
    <message>
        <source>Try it now for FREE</source>
        <translation>Pruébelo GRATIS</translation>
    </message>
    <message>
        <source>No, later</source>
        <translation>No, luego</translation>
    </message>
</context>
<context>
    <name>TFormPreview</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Click to close Preview Window</source>
        <translation>Pulse para cerrar la vista previa</translation>
    </message>
</context>
<context>
    <name>TFormSelDir</name>
    <message>
        <source>Change motion pictures directory</source>
        <translation>Cambiar la carpeta de imágenes</translation>
    </message>
    <message>
        <source>Change images collection directory</source>
        <translation>Cambiar la carpeta de imágenes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TSBox</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TrayClient</name>
    <message>
        <source>the running tray program did not answer in time</source>
        <translation>el programa de la bandeja en marcha no respondió a tiempo</translation>
    </message>
    <message>
        <source>the tray program ended before it was done</source>
        <translation>el programa de la bandeja terminó antes de acabar</translation>
    </message>
</context>
<context>
    <name>TrayServiceAdaptor</name>
    <message>
        <source>no pictures in &apos;%1&apos;</source>
        <translation>no hay imágenes en «%1»</translation>
    </message>
    <message>
        <source>nothing to redraw: the current picture is gone and there are no pictures in &apos;%1&apos;</source>
        <translation>nada que redibujar: la imagen actual ya no está y no hay imágenes en «%1»</translation>
    </message>
    <message>
        <source>the wallpaper is set, but the settings file %1 could not be written</source>
        <translation>el fondo está puesto, pero no se pudo escribir el archivo de configuración %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an absolute path</source>
        <translation>«%1» no es una ruta absoluta</translation>
    </message>
    <message>
        <source>too many requests are waiting; try again when the running ones are done</source>
        <translation>hay demasiadas peticiones en espera; vuelva a intentarlo cuando terminen las que están en curso</translation>
    </message>
    <message>
        <source>the program is ending</source>
        <translation>el programa está terminando</translation>
    </message>
</context>
<context>
    <name>Twall</name>
    <message>
        <source>Wallpaper</source>
        <translation>Fondo de pantalla</translation>
    </message>
    <message>
        <source>Collection directory</source>
        <translation>Carpeta de la colección</translation>
    </message>
    <message>
        <source>Image Auto-Change policy</source>
        <translation>Cambio automático de imagen</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Estiramiento</translation>
    </message>
    <message>
        <source>Available wallpapers:</source>
        <translation>Fondos disponibles:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Click to browse for directory</source>
        <translation>Pulse para elegir una carpeta</translation>
    </message>
    <message>
        <source>Click to adjust Changing Policy</source>
        <translation>Pulse para ajustar el cambio de imagen</translation>
    </message>
    <message>
        <source>Stretch wallpaper to fit the screen</source>
        <translation>Estirar el fondo a toda la pantalla</translation>
    </message>
    <message>
        <source>Click to switch stretching</source>
        <translation>Pulse para activar o desactivar el estiramiento</translation>
    </message>
    <message>
        <source>Get Cool Wallpapers</source>
        <translation>Fondos geniales</translation>
    </message>
    <message>
        <source>Download Cool Wallpapers from Brastelmark</source>
        <translation>Descargar fondos geniales de Brastelmark</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Preview selected image</source>
        <translation>Vista previa de la imagen elegida</translation>
    </message>
    <message>
        <source>About / Help</source>
        <translation>Acerca de / Ayuda</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Install selected image</source>
        <translation>Usar la imagen elegida como fondo</translation>
    </message>
    <message>
        <source>Upgrade to Pellucarion Full version!</source>
        <translation>¡Pase a Pellucarion completo!</translation>
    </message>
    <message>
        <source>Click to know the features of Pellucarion Full</source>
        <translation>Pulse para conocer las funciones de Pellucarion Full</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Hide to System Tray</source>
        <translation>Ocultar en la bandeja del sistema</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Warning! This will CLOSE Pellucarion!</source>
        <translation>¡Atención! ¡Esto CIERRA Pellucarion!</translation>
    </message>
    <message>
        <source>Show Options</source>
        <translation>Mostrar opciones</translation>
    </message>
    <message>
        <source>Upgrade to full version</source>
        <translation>Pasar a la versión completa</translation>
    </message>
    <message>
        <source>Visit Home Page</source>
        <translation>Visitar la página web</translation>
    </message>
    <message>
        <source>Download Cool Wallpapers</source>
        <translation>Descargar fondos geniales</translation>
    </message>
    <message>
        <source>Consult Online Help</source>
        <translation>Consultar la ayuda en línea</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1. They stay in effect until the program ends.</source>
        <translation>No se pudo guardar la configuración en %1. Seguirá vigente hasta que termine el programa.</translation>
    </message>
    <message>
        <source>Hide Options</source>
        <translation>Ocultar opciones</translation>
    </message>
    <message>
        <source>Ooops!</source>
        <translation>¡Vaya!</translation>
    </message>
    <message>
        <source>Please select an image.</source>
        <translation>Seleccione una imagen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Never Change - Use Current Image</source>
        <translation>No cambiar nunca – usar la imagen actual</translation>
    </message>
    <message>
        <source>Change On Startup</source>
        <translation>Cambiar al iniciar</translation>
    </message>
    <message>
        <source>Change Every 30 min</source>
        <translation>Cambiar cada 30 min</translation>
    </message>
    <message>
        <source>Change Every Hour</source>
        <translation>Cambiar cada hora</translation>
    </message>
    <message>
        <source>Change Every 6 hours</source>
        <translation>Cambiar cada 6 horas</translation>
    </message>
    <message>
        <source>Calendar options…</source>
        <translation>Opciones del calendario…</translation>
    </message>
    <message>
        <source>Cannot preview %1: %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the decoder&apos;s own words (English).</extracomment>
        <translation>No se puede previsualizar %1: %2</translation>
    </message>
    <message>
        <source>The collection directory %1 does not answer (is it on a network drive that is gone?). The picture list stays empty until it does.</source>
        <translation>La carpeta de la colección %1 no responde (¿está en una unidad de red que ya no está?). La lista de imágenes queda vacía hasta que responda.</translation>
    </message>
</context>
<context>
    <name>house</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se produjo un error desconocido.</translation>
    </message>
</context>
<context>
    <name>weblinks</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not open this address in a web browser:
%1</source>
        <translation>No se pudo abrir esta dirección en un navegador web:
%1</translation>
    </message>
</context>
</TS>
