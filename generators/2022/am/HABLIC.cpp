// 5.14 HABLIC: the suppliers taking part in the month's processes with a
// winning proposal, with their registration and certificates (10) and the
// members of a company's partnership (11).
// Unlike 2023: record 11 sends the supplier's document type too; a blank
// qualification date is not logged; a process rectified in the month is
// not brought by its rectification; the layout's record 20 (credentialing),
// of empty values, for each entity of code 0 the database holds.
// Records: the shared HabilitacaoMes writes 10 and 11 from its own tables.
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"

#include "generators/common/arquivos/AM/HABLIC/HabilitacaoMes.h"
#include "generators/common/modulo/TModuloEdital.h"

namespace HABLIC_2022_ {

namespace M = HabilitacaoMes;

// Record 20, the credentialing, which the suite keeps nothing of: every
// field after the type empty.
const M::TTabela& k20()
{
    static const M::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&M::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"ST", .tamanho = 2, .valor = nullptr},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = nullptr},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = nullptr},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = nullptr},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = nullptr},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = nullptr},
        {.nome = "dataCredenciamento", .tipo = u"DS", .tamanho = 8, .valor = nullptr},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = nullptr},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = nullptr},
        {.nome = "nroInscricaoEstadual", .tipo = u"ST", .tamanho = 30, .valor = nullptr},
        {.nome = "ufInscricaoEstadual", .tipo = u"ST", .tamanho = 2, .valor = nullptr},
        {.nome = "nroCertidaoRegularidadeINSS", .tipo = u"ST", .tamanho = 30, .valor = nullptr},
        {.nome = "dtEmissaoCertidaoRegularidadeINSS", .tipo = u"DS", .tamanho = 8, .valor = nullptr},
        {.nome = "dtValidadeCertidaoRegularidadeINSS", .tipo = u"DS", .tamanho = 8, .valor = nullptr},
        {.nome = "nroCertidaoRegularidadeFGTS", .tipo = u"ST", .tamanho = 30, .valor = nullptr},
        {.nome = "dtEmissaoCertidaoRegularidadeFGTS", .tipo = u"DS", .tamanho = 8, .valor = nullptr},
        {.nome = "dtValidadeCertidaoRegularidadeFGTS", .tipo = u"DS", .tamanho = 8, .valor = nullptr},
        {.nome = "nroCNDT", .tipo = u"ST", .tamanho = 30, .valor = nullptr},
        {.nome = "dtEmissaoCNDT", .tipo = u"DS", .tamanho = 8, .valor = nullptr},
        {.nome = "dtValidadeCNDT", .tipo = u"DS", .tamanho = 8, .valor = nullptr},
    };
    return t;
}

// One record 20 per entity of code 0, the layout's placeholder selection.
void Registros20(TModuloGerador& dm)
{
    dm.Para_Cada_Linha(QStringLiteral("SELECT t.EMPRESA FROM TABEMPRESA t WHERE t.EMPRESA = :EMPRESA"),
                       {{QStringLiteral("EMPRESA"), Variant(qint64(0))}},
                       [&dm] { HabilitacaoLicitacao::Gravar_Reservado(dm, k20()); });
}

const M::TAno& Ano()
{
    static const M::TAno a{.processos =
                               [](const QString& alias) {
                                   return TModuloEdital::SQL_Licitacoes_Homologadas_Ou_Enviadas(alias)
                                          + M::Pregao_Primeira_Adjudicacao(alias);
                               },
                           .registros20 = &Registros20};
    return a;
}

std::vector<TTabelaRegistro> Tabelas()
{
    std::vector<TTabelaRegistro> r = M::Descrever(Ano());
    r.push_back(Descrever(QStringLiteral("HABLIC"), QStringLiteral("20"), k20()));
    return r;
}

void GeraAM_HABLIC(TModuloGerador& dm) { M::Gerar(dm, dynamic_cast<TListasRemessa&>(dm), Ano()); }

} // namespace HABLIC_2022_
