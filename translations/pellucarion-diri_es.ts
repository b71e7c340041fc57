<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
</context>
<context>
    <name>house</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se produjo un error desconocido.</translation>
    </message>
</context>
</TS>
