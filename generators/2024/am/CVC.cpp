// 5.39 CVC as 2025 writes it, under this year's title and advice for a
// write-off; January sends every active vehicle, and each vehicle's owner
// goes to the persons file.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/CVC/EscritorCVC.h"

void TdmGERA2024::GeraAM_CVC()
{
    const QString onde = QStringLiteral("INFORMAR EM: VORTA > FROTA > VEÍCULOS");
    EscritorCVC::Gerar(*this,
                       {.aposDocumento = [](TClientDataSet&) { return QString(); },
                        .ondeBaixa = onde,
                        .aposDescricao = EscritorCVC::DataDaBaixa(*this, onde)},
                       {.titulo = QStringLiteral("5.39 CVC - Cadastro de Veículos ou Equipamentos"),
                        .janeiroTodos = true,
                        .proprietario = [this](const QString& codif) { Adicionar_Fornecedor_Remessa(codif); }});
}
