#pragma once
// 5.13 RESPLIC of the monthly package: the phase responsibles and the
// commission members of the month's processes with a winning proposal.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <vector>

namespace Escritores {

// The values of a phase responsible (10) or a commission member (20) of a
// row, under the body and unit of its process.
struct TValoresRESPLIC {
    QString registro{}, orgao{}, unidade{}, exercicio{}, processo{};
    // The body and unit replaced together when either is missing (each one
    // on its own above).
    QString orgaoPar{}, unidadePar{};
    QString tipoResponsavel{}, cpf{};
    // The commission and the act of appointment.
    QString tipoComissao{}, tipoAto{}, nroAto{}, dataAto{}, inicioVigencia{}, fimVigencia{};
    QString cpfMembro{}, atribuicao{}, cargo{}, naturezaCargo{};
};
using TTabelaRESPLIC = TTabelaCampos<TValoresRESPLIC>;

// The year's tables of records 10 and 20.
struct TTabelasRESPLIC {
    const TTabelaRESPLIC* registro10 = nullptr;
    const TTabelaRESPLIC* registro20 = nullptr;
};
// The tables with the process number in 16 characters.
TTabelasRESPLIC Tabelas_RESPLIC_Processo16();
// The tables with the process number in 12 characters and no attribution of
// its own for the contracting agent, who is sent as a member ("2").
TTabelasRESPLIC Tabelas_RESPLIC_Processo12();
// `tabela` with the body and unit replaced together when either is missing.
TTabelaRESPLIC Com_Responsavel_Par(TTabelaRESPLIC tabela);

// `licitacoesDoMes`: the year's SQL over CADLIC CL of the processes the
// month brings (TModuloEdital::SQL_Licitacoes_Mes or a narrower one), on
// :MES, :INICIO and :FIM.
void GeraAM_RESPLIC(TModuloGerador& dm, const QString& licitacoesDoMes,
                    const TTabelasRESPLIC& tabelas = Tabelas_RESPLIC_Processo16());
// Records 10 and 20.
std::vector<TTabelaRegistro> Tabelas_AM_RESPLIC(const TTabelasRESPLIC& tabelas = Tabelas_RESPLIC_Processo16());

} // namespace Escritores
