# Fontes de core/generation
