// 5.09 AOC: the month's budget-alteration decrees (10) with their types (11),
// the laws behind them (12), the origins of their resources (13) and the
// credits added (14) and reduced (15). Only the city hall sends them; the
// alterations are the municipality's.
// Unlike 2024: every decree has its record 12, whose law is found among
// the LAO, LOA and AOP laws only and whose missing kind is logged without
// the decree's number; the law is one with a number whose digits are the
// decree's law number: a "S/N" has none, so it is no decree's law 0.
// A reopened credit's origin is the surplus in record 13 as in its credits
// added, so that they are listed under it; two equal reductions of a
// decree both count.
// Records: the shared AlteracoesOrcamentarias write them, record 10
// without the publication; registro12 (a law behind the decree).
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/arquivos/AM/AOC/AlteracoesOrcamentarias.h"
#include "generators/common/modulo/CamposCds.h"

namespace AOC_2023_ {

// A law behind the decree: the current row of CdsAux2.
void registro12(TModuloGerador& dm, const QString& decreto, const QString&)
{
    TClientDataSet& cds = dm.CdsAux2;
    if (CamposCds::campo(cds, "TPLEIORIGDECRETO").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(12) TIPO DE LEI QUE ORIGINOU O DECRETO"),
                       QStringLiteral("NÃO INFORMADO. LEI Nº: ") + CamposCds::campo(cds, "LEI") + QLatin1Char(' '),
                       QStringLiteral("INFORMAR EM CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE LEIS >> ORÇAMENTO"),
                       false});
    AlteracoesOrcamentarias::Linha_Registro12(dm, decreto, AlteracoesOrcamentarias::Tipo_Para_LAO_Ou_Sem_Lei);
}

// The year's rules, which the writer and its row read.
const AlteracoesOrcamentarias::TRegras& regras()
{
    static const AlteracoesOrcamentarias::TRegras r{
        .numeroLei = AlteracoesOrcamentarias::Numero_Lei_Dos_Digitos(),
        .comTipo = AlteracoesOrcamentarias::Tipo_Para_LAO_Ou_Sem_Lei,
        .registro10 = AlteracoesOrcamentarias::Registro10_Sem_Publicacao(),
        .incorporadas = false,
        .registro12 = registro12,
        .tiposLei = QStringLiteral("'LAO', 'LOA', 'AOP'"),
        .leiComNumero = true};
    return r;
}

std::vector<TRegraLida> Regras() { return AlteracoesOrcamentarias::Regras(regras()); }

std::vector<TTabelaRegistro> Tabelas()
{
    return AlteracoesOrcamentarias::Descrever(AlteracoesOrcamentarias::Registro10_Sem_Publicacao());
}

} // namespace AOC_2023_

void TdmGera2023::GeraAM_AOC() { AlteracoesOrcamentarias::Gravar_Arquivo(*this, AOC_2023_::regras()); }
