// 4.39 DCLRF: the complementary LRF data of the month (10), the credit
// operations in December (20) and the month's publications of the budget
// execution (30) and fiscal management (40) reports, over the shared walk.
// Unlike 2019: record 10 ends in the measures taken when the goal was not
// met, so there is no record 11; the advice names the module GAVRO.
// Records: registro10, this year's own table.
#include "generators/2018/Registros2018.h"

#include "generators/common/arquivos/AM/DCLRF/DadosLRF.h"
#include "generators/common/modulo/CamposCds.h"

namespace DCLRF_2018_ {

using DadosLRF::TValoresDados;

// The measures taken, only where the goal was not met.
QString medidasAdotadas(const TValoresDados& v)
{
    return v.meta == QLatin1String("2") ? CamposCds::campo(v.dados, "medidasAdotadas") : QString();
}

const DadosLRF::TTabelas& tabelas()
{
    static const DadosLRF::TTabelas t = [] {
        DadosLRF::TTabelas r = DadosLRF::Tabelas_Com_Nao_Aplicados();
        r.registro10.push_back({.nome = "medidasAdotadas", .tipo = u"ST", .tamanho = 4000, .valor = medidasAdotadas});
        return r;
    }();
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return DadosLRF::Descrever(tabelas());
}

// A month without its complementary data or publications is told, as in the
// newer layouts: the court's file would else lack them silently.
DadosLRF::TAno Ano()
{
    return {.modulo = QStringLiteral("GAVRO"), .tabelas = tabelas(), .avisaSemPublicacoes = false, .medidas = {}};
}

std::vector<TRegraLida> Regras() { return DadosLRF::Regras(Ano()); }

void GeraAM_DCLRF(TModuloGerador& dm) { DadosLRF::Gerar(dm, Ano()); }

} // namespace DCLRF_2018_
