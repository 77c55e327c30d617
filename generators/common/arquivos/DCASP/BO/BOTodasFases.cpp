// 5.02 BO: the budget balance, copied from its stored sheets by phase.
// Record 20 copies every row, whatever its phase, with its own two columns.
#include "generators/common/arquivos/DCASP/BO/BOTodasFases.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

#include "generators/common/modulo/TModuloGerador.h"

namespace BOTodasFases_ {

using EscritorDemonstracoes::Coluna;

// The later years' tables, but record 20's surplus is the sheet's own
// column in every phase. A function's own static: the profile reads the
// tables while the program starts, in whatever order the files are
// initialised.
const EscritorDemonstracoes::TTabelas& tabelas()
{
    static const EscritorDemonstracoes::TTabelas t = [] {
        EscritorDemonstracoes::TTabelas r = EscritorDemonstracoes::Planilhas_BO();
        for (EscritorDemonstracoes::TRegistroPlanilha& registro : r)
            if (QLatin1String(registro.tipo) == QLatin1String("20"))
                for (auto& campo : registro.campos)
                    if (QLatin1String(campo.nome) == QLatin1String("VL_SALDO_EX_ANT_SUPER_FINAN"))
                        campo.valor = Coluna<"VL_SALDO_EX_ANT_SUPER_FINAN">;
        return r;
    }();
    return t;
}

} // namespace BOTodasFases_

std::vector<TModuloGerador::TRegistroDemonstracao>
EscritorDemonstracoes::Registros_Por_Fase(TModuloGerador& dm, const TTabelas& tabelas)
{
    // Every record type ordered by its phase.
    std::vector<TModuloGerador::TRegistroDemonstracao> registros;
    for (const TRegistroPlanilha& r : tabelas)
        registros.push_back(Copia(dm, r, QStringLiteral("TIPO_REGISTRO;FASE")));
    return registros;
}

void EscritorDemonstracoes::BO_Todas_Fases(TModuloGerador& dm, const TTabelas& tabelas)
{
    dm.Gravar_Demonstracao(Demonstracao_BO(Registros_Por_Fase(dm, tabelas)));
}

void Escritores::GeraDCASP_BO_Todas_Fases(TModuloGerador& dm)
{
    EscritorDemonstracoes::BO_Todas_Fases(dm, BOTodasFases_::tabelas());
}

std::vector<TTabelaRegistro> Escritores::Tabelas_BO_Todas_Fases()
{
    return EscritorDemonstracoes::Descrever(QStringLiteral("BO"), BOTodasFases_::tabelas());
}
