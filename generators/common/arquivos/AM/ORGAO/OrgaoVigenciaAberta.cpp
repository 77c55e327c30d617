// ORGAO: the entity with its accounting advisory (record 10) and its
// responsible persons of four types in force in the month (record 11), over
// the shared persons' walk and record 11.
#include "generators/common/arquivos/AM/ORGAO/OrgaoVigenciaAberta.h"

#include "generators/common/arquivos/AM/ORGAO/OrgaoQuatroTipos.h"
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "platform/os/VersaoPrograma.h"

namespace OrgaoVigenciaAberta_ {

using ResponsaveisOrgao::TEntidade;

// The entity's row of CdsAux, its advisory's fields checked: its document
// type is never blank.
TEntidade Entidade(TModuloGerador& dm)
{
    const TEntidade e =
        ResponsaveisOrgao::Entidade_Do_Registro(dm, TModuloGerador::CNPJ_Fornecedor_Software(), VersaoPrograma());
    ResponsaveisOrgao::Verificar_Assessoria(dm, e);
    if (e.assessoria.trimmed() == QLatin1String("1") && e.nroDocAssessoria.isEmpty())
        dm.Gravar_Log({QStringLiteral("NÚMERO DO DOCUMENTO DA ASSESSORIA CONTÁBIL"), QStringLiteral("NÃO INFORMADO."),
                       ResponsaveisOrgao::Resolver_Entidade(e), false});
    return e;
}

} // namespace OrgaoVigenciaAberta_

void Escritores::GeraAM_ORGAO_Vigencia_Aberta(TModuloGerador& dm, TListasRemessa& listas,
                                              const TSemResponsavel& semResponsavel)
{
    using ResponsaveisOrgao::TEntidade;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Abrir_Consulta(QStringLiteral("SELECT te.EMPRESA, te.NOME, te.CGC, te.ASSESSORIA_CONTABIL, "
                                     "CASE f.CODTIP WHEN '01' THEN '2' WHEN '02' THEN '1' ELSE '3' END "
                                     "AS tpDocAssessoria, f.INSMF AS nroDocAssessoria, f.CODIF AS codifAssessoria "
                                     "FROM TABEMPRESA te "
                                     "LEFT JOIN DESFOR f ON f.CODIF = te.CODIF_ASSESS_CONTABIL AND f.DB = te.DB "
                                     "WHERE te.EMPRESA = :EMPRESA")
                          + TModuloGerador::SQL_Da_Base(QStringLiteral("te")),
                      dm.CdsAux, {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}});
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    // A term without an end date stays in force: the persons file would else
    // find no responsible person at all.
    const QString fim = QStringLiteral("(r.DATA_FIM IS NULL OR ") + ResponsaveisOrgao::SQL_Fim_No_Mes_Ou_Depois()
                        + QStringLiteral(")");
    while (!dm.CdsAux.Eof()) {
        const TEntidade e = OrgaoVigenciaAberta_::Entidade(dm);
        // The advisory goes to the persons file, an empty code without one.
        listas.Adicionar_Fornecedor_Remessa(e.codifAssessoria);
        dm.Gravar_Linha(Formata_Registro(ResponsaveisOrgao::Registro10(), e), true);
        const auto registro11 = [&dm](const ResponsaveisOrgao::TResponsavel& r) {
            Escritores::Registro11_AM_ORGAO_Quatro_Tipos(dm, r);
        };
        const ResponsaveisOrgao::TPresentes p = ResponsaveisOrgao::Percorrer_Responsaveis(
            dm, e, registro11, Escritores::Tipos_AM_ORGAO_Quatro_Tipos(), fim);
        if (p.nenhum)
            semResponsavel(dm, e);
        else
            ResponsaveisOrgao::Gravar_Tipos_Faltantes(dm, e, p);
        dm.Proximo_Registro();
    }
    dm.Fechar_Arquivo();
}
