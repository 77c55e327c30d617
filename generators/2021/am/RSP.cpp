// 4.27 RSP: the unpaid commitments of earlier exercises, through the walk
// of TCE_RESTOS as it stands: in January their opening balances (10) per
// source (11) and the creditor of those before 2013 (12); every month the
// cancellations of the month (20) with their source (21).
// Unlike 2022: the court's commitment number of records 10 and 20 is padded
// with zeros to the window's width.
#include "generators/2021/Registros2021.h"
#include "generators/2021/TdmGera2021.h"
#include "generators/common/arquivos/AM/RSP/RestosTabelaTCE.h"

namespace RSP_2021_ {

namespace Campos10 = RestosTabelaTCE::Campos10;
namespace Campos20 = RestosTabelaTCE::Campos20;

// The tables of 2022 with the padded number as field 6 of both records.
const RestosTabelaTCE::TTabelas& tabelas()
{
    static const RestosTabelaTCE::TTabelas t = [] {
        RestosTabelaTCE::TTabelas r = RestosTabelaTCE::Tabelas_Numero_Da_Tabela();
        r.registro10[5].valor = Campos10::numeroPad;
        r.registro20[5].valor = Campos20::numeroPad;
        return r;
    }();
    return t;
}

std::vector<TTabelaRegistro> Tabelas() { return RestosTabelaTCE::Descrever(tabelas()); }

} // namespace RSP_2021_

void TdmGera2021::GeraAM_RSP()
{
    RestosTabelaTCE::Gerar(*this, RSP_2021_::tabelas(),
                           [this](const QString& codif) { Adicionar_Fornecedor_Remessa(codif); });
}
