#pragma once
// What the years' RESPLIC files share: the required phase types of a
// process, checked over the types its rows carry, and the checks of a
// commission member, and the values of the file's records, whose fields each
// year lists in its table.
#include "generators/common/arquivos/ResponsaveisFases.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <QHash>
#include <QStringList>

namespace ResponsaveisLicitacao {

// The values of a phase responsible (10: TIPORESP, NROCPFRESP) or a
// commission member (20) of a row, under the body and unit of its process.
struct TValores {
    QString registro{}, orgao{}, unidade{}, unidadeConsorcio{}, exercicio{}, processo{};
    QString tipoResponsavel{}, cpf{};
    // The commission (empty under law 1) and the act of appointment.
    QString tipoComissao{}, descricaoAto{}, nroAto{}, dataAto{}, inicioVigencia{}, fimVigencia{};
    // The member's CPF, assignment, post and its nature ("Outra" for 6).
    QString cpfMembro{}, atribuicao{}, cargo{}, naturezaCargo{}, outraNatureza{};
};
using TTabela = TTabelaCampos<TValores>;
TValores Valores10(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r);
TValores Valores20(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r);

// The end of a commission members' select list (the law, the commission,
// the member and the act of appointment) and its tables: CADLICITACAO
// LICIT, CADLIC CL, MODLICANO MA, MODLIC ML, LICITCOMISS LC, COMISSAO CO,
// MEMBROS ME.
extern const char* const kComissao;

// The phase types and commission members' checks every year's file shares.
using ResponsaveisFases::Tipos_Por_Processo;
using ResponsaveisFases::Verificar_Membro;
using ResponsaveisFases::Verificar_Tipos;

} // namespace ResponsaveisLicitacao
