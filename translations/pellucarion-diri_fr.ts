<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DirectoryListBox</name>
    <message>
        <source>Cannot change to directory %1</source>
        <translation>Impossible d&apos;ouvrir le dossier %1</translation>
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
</context>
<context>
    <name>house</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s&apos;est produite.</translation>
    </message>
</context>
</TS>
