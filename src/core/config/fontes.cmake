# Fontes de core/config
