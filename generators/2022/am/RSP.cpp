// 5.28 RSP: the unpaid commitments of earlier exercises, through the walk
// of TCE_RESTOS as it stands.
// Unlike 2023: no move of the balances between old and new sources in
// January and no preparation of the cancellations' old source before the
// run; the sources have three characters (FRC and VINGRUPO) and no CO code;
// a Fundeb source sends no cancellation act; a month without records sends
// "99;".
#include "generators/2022/TdmGera2022.h"
#include "generators/common/arquivos/AM/RSP/RestosTabelaTCE.h"

void TdmGera2022::GeraAM_RSP()
{
    RestosTabelaTCE::Gerar(*this, RestosTabelaTCE::Tabelas_Numero_Da_Tabela(),
                           [this](const QString& codif) { Adicionar_Fornecedor_Remessa(codif); });
}
