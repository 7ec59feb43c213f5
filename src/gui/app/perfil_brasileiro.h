#pragma once
// O perfil brasileiro das janelas, qualquer que seja o idioma da máquina: o português do
// Brasil como local padrão (calendário, nomes dos meses e dos dias) e as traduções do próprio
// Qt (as caixas e diálogos padrão: escolha de pasta, gravação do PDF, prévia de impressão,
// botões Sim e Não), que o Debian instala em qt6-translations-l10n.
class QCoreApplication;

namespace tceal::gui {

// Devolve false quando as traduções do Qt não estão instaladas (os diálogos padrão ficam
// então em inglês; o resto do programa não muda).
bool AdotaPerfilBrasileiro(QCoreApplication& app);

}  // namespace tceal::gui
