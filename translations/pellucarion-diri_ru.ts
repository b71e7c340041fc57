<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>DirectoryListBox</name>
    <message>
        <source>Cannot change to directory %1</source>
        <translation>Не удалось открыть папку %1</translation>
    </message>
</context>
<context>
    <name>InstallError</name>
    <message>
        <source>Cannot make a wallpaper of %1: %2</source>
        <translation>Не удалось сделать обои из %1: %2</translation>
    </message>
    <message>
        <source>Cannot save the wallpaper of %1: %2</source>
        <translation>Не удалось сохранить обои из %1: %2</translation>
    </message>
    <message>
        <source>Cannot set the desktop wallpaper: %1</source>
        <translation>Не удалось установить обои рабочего стола: %1</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>About / Help</source>
        <translation>О программе / Справка</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Contact address</source>
        <translation>Адрес для связи</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Visit Home</source>
        <translation>Перейти на сайт</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Display Help</source>
        <translation>Показать справку</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Веб-справка</translation>
    </message>
    <message>
        <source>Display Online Help - may be NEWER!</source>
        <translation>Показать справку в сети – она может быть НОВЕЕ!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TFormFull</name>
    <message>
        <source>Pellucarion Full</source>
        <extracomment>The window&apos;s name in window lists: the full edition of the program.</extracomment>
        <translation>Полная версия Pellucarion</translation>
    </message>
    <message>
        <source>A few words about full version of Pellucarion...</source>
        <translation>Пара слов о полной версии Pellucarion…</translation>
    </message>
    <message>
        <source>If you like this software, you should try the full version of Pellucarion! Here is a brief list of Pellucarion features:</source>
        <translation>Нравится программа? Попробуйте полную версию Pellucarion! Вот что в ней есть:</translation>
    </message>
    <message>
        <source>- Easy Reminder service
- Customizable calendar font, size, style and position
- Wallpaper management from System Tray
- Larger wallpaper browser</source>
        <extracomment>Four lines of at most 371 pixels each.</extracomment>
        <translation>- Простые напоминания
- Шрифт, размер, стиль и место календаря
- Обои прямо из системного лотка
- Большой обозреватель обоев</translation>
    </message>
    <message>
        <source>Try it now for FREE</source>
        <translation>Попробовать БЕСПЛАТНО</translation>
    </message>
    <message>
        <source>No, later</source>
        <translation>Нет, позже</translation>
    </message>
</context>
<context>
    <name>TFormPreview</name>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Click to close Preview Window</source>
        <translation>Нажмите, чтобы закрыть просмотр</translation>
    </message>
</context>
<context>
    <name>TFormSelDir</name>
    <message>
        <source>Change motion pictures directory</source>
        <translation>Сменить папку с картинками</translation>
    </message>
    <message>
        <source>Change images collection directory</source>
        <translation>Сменить папку с картинками</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TSBox</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Twall</name>
    <message>
        <source>Wallpaper</source>
        <translation>Обои</translation>
    </message>
    <message>
        <source>Collection directory</source>
        <translation>Папка коллекции</translation>
    </message>
    <message>
        <source>Image Auto-Change policy</source>
        <translation>Автоматическая смена картинки</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Растягивание</translation>
    </message>
    <message>
        <source>Available wallpapers:</source>
        <translation>Доступные обои:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Click to browse for directory</source>
        <translation>Нажмите, чтобы выбрать папку</translation>
    </message>
    <message>
        <source>Click to adjust Changing Policy</source>
        <translation>Нажмите, чтобы настроить смену картинки</translation>
    </message>
    <message>
        <source>Stretch wallpaper to fit the screen</source>
        <translation>Растянуть обои на весь экран</translation>
    </message>
    <message>
        <source>Click to switch stretching</source>
        <translation>Нажмите, чтобы включить или выключить растягивание</translation>
    </message>
    <message>
        <source>Get Cool Wallpapers</source>
        <translation>Классные обои</translation>
    </message>
    <message>
        <source>Download Cool Wallpapers from Brastelmark</source>
        <translation>Скачать классные обои с сайта Brastelmark</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Preview selected image</source>
        <translation>Просмотреть выбранную картинку</translation>
    </message>
    <message>
        <source>About / Help</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Install selected image</source>
        <translation>Сделать выбранную картинку обоями</translation>
    </message>
    <message>
        <source>Upgrade to Pellucarion Full version!</source>
        <translation>Перейти на полную версию!</translation>
    </message>
    <message>
        <source>Click to know the features of Pellucarion Full</source>
        <translation>Нажмите, чтобы узнать о возможностях Pellucarion Full</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Hide to System Tray</source>
        <translation>Свернуть в системный лоток</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Warning! This will CLOSE Pellucarion!</source>
        <translation>Внимание! Pellucarion будет ЗАКРЫТ!</translation>
    </message>
    <message>
        <source>Show Options</source>
        <translation>Показать настройки</translation>
    </message>
    <message>
        <source>Upgrade to full version</source>
        <translation>Перейти на полную версию</translation>
    </message>
    <message>
        <source>Visit Home Page</source>
        <translation>Посетить сайт</translation>
    </message>
    <message>
        <source>Download Cool Wallpapers</source>
        <translation>Скачать классные обои</translation>
    </message>
    <message>
        <source>Consult Online Help</source>
        <translation>Открыть справку в сети</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1. They stay in effect until the program ends.</source>
        <translation>Не удалось сохранить настройки в %1. Они действуют до завершения программы.</translation>
    </message>
    <message>
        <source>Hide Options</source>
        <translation>Скрыть настройки</translation>
    </message>
    <message>
        <source>Ooops!</source>
        <translation>Ой!</translation>
    </message>
    <message>
        <source>Please select an image.</source>
        <translation>Выберите картинку.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Never Change - Use Current Image</source>
        <translation>Не менять – оставить текущую картинку</translation>
    </message>
    <message>
        <source>Change On Startup</source>
        <translation>Менять при запуске</translation>
    </message>
    <message>
        <source>Change Every 30 min</source>
        <translation>Менять каждые 30 мин</translation>
    </message>
    <message>
        <source>Change Every Hour</source>
        <translation>Менять каждый час</translation>
    </message>
    <message>
        <source>Change Every 6 hours</source>
        <translation>Менять каждые 6 часов</translation>
    </message>
</context>
<context>
    <name>house</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Произошла неизвестная ошибка.</translation>
    </message>
</context>
</TS>
