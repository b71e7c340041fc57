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
        <source>Usage: pellucarion-diri-cli autostart on|off|status
Starts the tray program with the desktop session (on), or no longer (off).
The entry is %1
</source>
        <translation>Uso: pellucarion-diri-cli autostart on|off|status
Inicia el programa de la bandeja con la sesión de escritorio (on), o deja de hacerlo (off).
La entrada es %1
</translation>
    </message>
    <message>
        <source>expected one argument: on, off or status</source>
        <translation>se espera un argumento: on, off o status</translation>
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
        <source>Usage: pellucarion-diri-cli %1 %2
Composes the calendar wallpaper of PICTURE: the picture fitted to the wallpaper, darkened
under the calendar, and the month drawn on top.

  -o, --output FILE  where to write it: a 24-bit BMP (.bmp), as the program installs it, or a PNG
  --size WxH         size of the wallpaper (default: the screen size)
  --screen WxH       the screen size the layout assumes (default: the primary screen in
                     device pixels; 1920x1080 without a display)
  --stretch          stretch the picture over the whole wallpaper (default)
  --no-stretch       centre it unscaled (scaled down when --size differs from --screen)
  --date YYYY-MM-DD  the day the calendar shows as today (default: today)
  --locale NAME      month and weekday names, e.g. de_DE (default: the user&apos;s locale)
</source>
        <translation>Uso: pellucarion-diri-cli %1 %2
Compone el fondo con calendario de PICTURE: la imagen ajustada al fondo, oscurecida bajo
el calendario, y el mes dibujado encima.

  -o, --output FILE  dónde escribirlo: un BMP de 24 bits (.bmp), como lo instala el programa, o un PNG
  --size WxH         tamaño del fondo (por omisión: el de la pantalla)
  --screen WxH       el tamaño de pantalla que supone la disposición (por omisión: la pantalla
                     principal en píxeles físicos; 1920x1080 sin pantalla)
  --stretch          estirar la imagen sobre todo el fondo (por omisión)
  --no-stretch       centrarla sin escalar (reducida si --size difiere de --screen)
  --date YYYY-MM-DD  el día que el calendario muestra como hoy (por omisión: hoy)
  --locale NAME      nombres de meses y días, p. ej. es_ES (por omisión: el idioma del usuario)
</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>%1 takes WIDTHxHEIGHT, each 1 to 32767, at most %2 pixels in all</source>
        <translation>%1 toma ANCHOxALTO, cada uno de 1 a 32767, como mucho %2 píxeles en total</translation>
    </message>
    <message>
        <source>--date takes a date as YYYY-MM-DD</source>
        <translation>--date toma una fecha AAAA-MM-DD (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>--locale needs a name</source>
        <translation>--locale necesita un nombre</translation>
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
        <source>one picture only</source>
        <translation>solo una imagen</translation>
    </message>
    <message>
        <source>no picture given</source>
        <translation>no se ha dado ninguna imagen</translation>
    </message>
    <message>
        <source>no output file given (-o OUT.bmp or OUT.png)</source>
        <translation>no se ha dado el archivo de salida (-o OUT.bmp u OUT.png)</translation>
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
        <source>Usage: pellucarion-diri-cli decode PICTURE -o OUT.png
Decode PICTURE (BMP, TGA, TIFF, PICT, JPEG, PNG, EPS preview or PCX, told by its content)
and write it as an 8-bit RGBA PNG.

  -o, --output FILE  the PNG to write (required)
  -h, --help         show this help
</source>
        <translation>Uso: pellucarion-diri-cli decode PICTURE -o OUT.png
Decodifica PICTURE (BMP, TGA, TIFF, PICT, JPEG, PNG, vista previa EPS o PCX, según su contenido)
y la escribe como PNG RGBA de 8 bits.

  -o, --output FILE  el PNG que se escribe (obligatorio)
  -h, --help         mostrar esta ayuda
</translation>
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
        <source>missing arguments</source>
        <translation>faltan argumentos</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>demasiados argumentos</translation>
    </message>
    <message>
        <source>the output file is missing (-o OUT.png)</source>
        <translation>falta el archivo de salida (-o OUT.png)</translation>
    </message>
    <message>
        <source>Decode a picture and write it as PNG</source>
        <translation>Decodificar una imagen y escribirla como PNG</translation>
    </message>
    <message>
        <source>Usage: pellucarion-diri-cli desktop [FILE]
Without FILE: print the way the wallpaper is set on this desktop.
With FILE: make FILE (a picture file, as it is) the desktop wallpaper that way.
The setting WallpaperCommand in ~/.config/Brastelmark Group/Pellucarion Diri.conf,
a program and its arguments with %f for the file, comes before every desktop.
</source>
        <translation>Uso: pellucarion-diri-cli desktop [FILE]
Sin FILE: mostrar la forma en que se cambia el fondo en este escritorio.
Con FILE: hacer de FILE (un archivo de imagen, tal cual) el fondo del escritorio de esa forma.
El ajuste WallpaperCommand de ~/.config/Brastelmark Group/Pellucarion Diri.conf,
un programa y sus argumentos con %f para el archivo, va antes que cualquier escritorio.
</translation>
    </message>
    <message>
        <source>expected at most one FILE</source>
        <translation>se espera como mucho un FILE</translation>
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
        <source>Usage: pellucarion-diri-cli random [DIRECTORY] [OPTIONS]
Install a random picture of DIRECTORY (default: the collection directory saved by
Pellucarion Diri) as the calendar wallpaper, as the tray program&apos;s timed change does.
</source>
        <translation>Uso: pellucarion-diri-cli random [DIRECTORY] [OPTIONS]
Instala una imagen al azar de DIRECTORY (por omisión: la carpeta de la colección guardada por
Pellucarion Diri) como fondo con calendario, como hace el cambio programado del programa.
</translation>
    </message>
    <message>
        <source>Usage: pellucarion-diri-cli install PICTURE [OPTIONS]
Install PICTURE as the calendar wallpaper, as the tray program&apos;s Install button does.
</source>
        <translation>Uso: pellucarion-diri-cli install PICTURE [OPTIONS]
Instala PICTURE como fondo con calendario, como el botón Aplicar del programa.
</translation>
    </message>
    <message>
        <source>--screen needs a size WIDTHxHEIGHT</source>
        <translation>--screen necesita un tamaño ANCHOxALTO</translation>
    </message>
    <message>
        <source>invalid screen size &apos;%1&apos; (expected WIDTHxHEIGHT)</source>
        <translation>tamaño de pantalla no válido «%1» (se espera ANCHOxALTO)</translation>
    </message>
    <message>
        <source>a PICTURE is needed</source>
        <translation>se necesita una PICTURE</translation>
    </message>
    <message>
        <source>only one PICTURE is taken</source>
        <translation>solo se acepta una PICTURE</translation>
    </message>
    <message>
        <source>only one DIRECTORY is taken</source>
        <translation>solo se acepta un DIRECTORY</translation>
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
        <source>Usage: pellucarion-diri-cli resize PICTURE WIDTHxHEIGHT -o OUT.png
Decode PICTURE, resample it to exactly WIDTH x HEIGHT pixels with the two-pass bilinear
filter the wallpapers use, and write it as an 8-bit RGBA PNG.

  -o, --output FILE  the PNG to write (required)
  -h, --help         show this help
</source>
        <translation>Uso: pellucarion-diri-cli resize PICTURE WIDTHxHEIGHT -o OUT.png
Decodifica PICTURE, la remuestrea a exactamente ANCHO x ALTO píxeles con el filtro bilineal
de dos pasadas de los fondos, y la escribe como PNG RGBA de 8 bits.

  -o, --output FILE  el PNG que se escribe (obligatorio)
  -h, --help         mostrar esta ayuda
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a size WIDTHxHEIGHT from 1x1 to 65535x65535 (at most 268435456 pixels)</source>
        <translation>«%1» no es un tamaño ANCHOxALTO de 1x1 a 65535x65535 (como mucho 268435456 píxeles)</translation>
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
        <source>
  --help     show this help; COMMAND --help shows a command&apos;s own
  --version  show the version
</source>
        <translation>
  --help     mostrar esta ayuda; COMMAND --help muestra la de una orden
  --version  mostrar la versión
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
        <source>The calendar:
</source>
        <translation>El calendario:
</translation>
    </message>
    <message>
        <source>defaults: sunday, no week numbers, top-right, 80</source>
        <translation>por defecto: sunday, sin números de semana, top-right, 80</translation>
    </message>
    <message>
        <source>
The wallpaper is composed at the primary screen&apos;s size with today&apos;s calendar, written to
Pellucarion.bmp in the program&apos;s data directory, and set on the desktop; the settings file
then records the picture and today&apos;s date.

Options:
  --stretch       stretch the picture to the screen
  --no-stretch    centre it unscaled (default: the saved setting, stretch when none)
  --screen WxH    compose at this size instead of the primary screen&apos;s
  -v, --verbose   print the installed picture
  -h, --help      show this help

</source>
        <translation>
El fondo se compone al tamaño de la pantalla principal con el calendario de hoy, se escribe en
Pellucarion.bmp en la carpeta de datos del programa y se pone en el escritorio; el archivo de
configuración guarda entonces la imagen y la fecha de hoy.

Opciones:
  --stretch       estirar la imagen a la pantalla
  --no-stretch    centrarla sin estirar (por omisión: el ajuste guardado; si no hay, estirar)
  --screen WxH    componer a este tamaño en vez del de la pantalla principal
  -v, --verbose   mostrar la imagen instalada
  -h, --help      mostrar esta ayuda

</translation>
    </message>
    <message>
        <source>The calendar, for this installation only:
</source>
        <translation>El calendario, solo para esta instalación:
</translation>
    </message>
    <message>
        <source>default: as saved in Pellucarion Diri.conf, where the tray program&apos;s
                        Calendar options window keeps them</source>
        <translation>por defecto: lo guardado en Pellucarion Diri.conf, donde la ventana
                        Opciones del calendario del programa los guarda</translation>
    </message>
    <message>
        <source>Exit status: 0 installed, 1 the installation failed, 2 usage error.
</source>
        <translation>Estado de salida: 0 instalado, 1 falló la instalación, 2 error de uso.
</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>%1 takes %2 or %3</source>
        <extracomment>%2 is a list of the flag&apos;s values, %3 the last one (they stay English): --corner takes top-right, ... or bottom-left</extracomment>
        <translation>%1 admite %2 o %3</translation>
    </message>
    <message>
        <source>  --week-start DAY      the first column: sunday, monday or locale (the locale&apos;s own first day)
  --week-numbers        ISO 8601 week numbers left of the grid (--no-week-numbers: none)
  --corner CORNER       top-right, top-left, bottom-right or bottom-left
  --calendar-size PCT   40, 60, 80 or 100 percent of the largest calendar
                        (%1)
</source>
        <extracomment>The flags and their values stay English; keep the columns.</extracomment>
        <translation>  --week-start DAY      la primera columna: sunday, monday o locale (el primer día del idioma)
  --week-numbers        números de semana ISO 8601 a la izquierda (--no-week-numbers: ninguno)
  --corner CORNER       top-right, top-left, bottom-right o bottom-left
  --calendar-size PCT   40, 60, 80 o 100 por ciento del calendario más grande
                        (%1)
</translation>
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
