/*
 * Builds the INCAMP selection with a clause that asks only for the entity and the kind 'IN', with
 * no limit on the law's month and no exclusion of actions the plan already had. The joins and
 * columns stay those of Selecao_INCAMP, and InclusaoAcoes::Gravar does the writing. The field
 * tables come from the caller, and one such pair is derived here from INCAMP's own.
 */
#include "generators/common/arquivos/AIP/INCAMP/INCAMPTodasInclusoes.h"

#include "generators/common/arquivos/AIP/INCAMP/INCAMP.h"
#include "generators/common/modulo/TModuloGerador.h"

InclusaoAcoes::TSelecao Escritores::Selecao_INCAMP_Todas_Inclusoes(TModuloGerador& dm,
                                                                   const InclusaoAcoes::TTabelas& tabelas)
{
    // The closing blank matters, since Selecao_INCAMP appends ORDER BY or GROUP BY straight after
    // the clause. EMPRESA is the only value bound because this clause names neither INICIO nor
    // FIM.
    InclusaoAcoes::TSelecao s = Selecao_INCAMP(QStringLiteral("WHERE AC.TIPO_LANC = 'IN' AND AC.EMPRESA = :EMPRESA "),
                                               {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}});
    // Selecao_INCAMP fills in its own tables, so the caller's must replace them after the call.
    s.tabelas = tabelas;
    return s;
}

void Escritores::GeraAIP_INCAMP_Todas_Inclusoes(TModuloGerador& dm, const InclusaoAcoes::TTabelas& tabelas)
{
    InclusaoAcoes::Gravar(dm, Selecao_INCAMP_Todas_Inclusoes(dm, tabelas));
}

// A function's own static: the profile reads the tables while the program
// starts, in whatever order the files are initialised.
const InclusaoAcoes::TTabelas& Escritores::TabelasINCAMP_Unidade_Quinze()
{
    // Only the width of unidadeMedida differs from INCAMP's table. Its value function already lets
    // 15 characters through, so it serves both widths.
    static const InclusaoAcoes::TTabelas t = {
        .registro10 = Com_Tamanho(TabelasINCAMP().registro10, "unidadeMedida", 15),
        .registro12 = TabelasINCAMP().registro12,
    };
    return t;
}

std::vector<TTabelaRegistro> Escritores::Tabelas_INCAMP_Unidade_Quinze()
{
    return InclusaoAcoes::Descrever(TabelasINCAMP_Unidade_Quinze());
}
