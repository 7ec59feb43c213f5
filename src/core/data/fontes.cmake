# Fontes de core/data
