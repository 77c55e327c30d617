// 5.15 HABLIC: the suppliers taking part in the month's processes with a
// winning proposal, with their registration and certificates (10) and the
// members of a company's partnership (11).
// Unlike 2024: no reserved record 20; the modality by the process's own
// text; a supplier's partners of different registrations give one record
// 10 each; a foreign supplier's or partner's document is its code; the
// presence of bidders and the waiver of appeal are sent under any law, as
// TF 1; a blank qualification date is logged; a winner's accepted session
// is the one it bid in.
// Records: the shared HabilitacaoMes writes them, record 11 without the
// supplier's document type; verificacao10 (the qualification date).
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"

#include "core/FuncoesTexto.h"
#include "generators/common/arquivos/AM/HABLIC/HabilitacaoMes.h"
#include "generators/common/modulo/CamposCds.h"

namespace HABLIC_2023_ {

namespace M = HabilitacaoMes;

const M::TTabela& Registro11()
{
    static const M::TTabela t = M::Sem_Campo(M::Registro11(), "tipoDocumento");
    return t;
}

void verificacao10(TModuloGerador& dm, const M::THabilitado&)
{
    if (Texto_Em_Branco(CamposCds::data(dm.CdsAux, "DTHABILITACAO")))
        dm.Gravar_Log({QStringLiteral("Data de abertura do envelope da licitacao"), QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("INFORMAR EM COMPRAS >> LICITACAO >> CADASTRO DE LICITACAO"), false});
}

const M::TAno& Ano()
{
    static const M::TAno a{.registro11 = &Registro11(),
                           .processos =
                               [](const QString& alias) {
                                   return TModuloEdital::SQL_Licitacoes_Mes(alias)
                                          + M::Pregao_Primeira_Adjudicacao(alias);
                               },
                           .verificacao10 = verificacao10};
    return a;
}

std::vector<TTabelaRegistro> Tabelas() { return M::Descrever(Ano()); }

void GeraAM_HABLIC(TModuloGerador& dm) { M::Gerar(dm, dynamic_cast<TListasRemessa&>(dm), Ano()); }

} // namespace HABLIC_2023_
