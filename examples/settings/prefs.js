user_pref("browser.startup.homepage", "https://wiki.example.org/");
user_pref("browser.startup.page", 1);
