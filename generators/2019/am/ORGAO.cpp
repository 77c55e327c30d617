// 4.03 ORGAO: the entity with its accounting advisory (record 10) and its
// responsible persons of four types in force in the month (record 11), over
// the shared persons' walk and record 11.
// Unlike 2020: the advisory's document type is "2" for a company, "1" for a
// person and "3" for any other supplier or none, its number the supplier's
// document whatever its type, so there is no check of the type; a person
// whose term has no end date is in force.
#include "generators/2019/Registros2019.h"
#include "generators/2019/TdmGera2019.h"

#include "generators/common/arquivos/AM/ORGAO/OrgaoQuatroTipos.h"
#include "generators/common/arquivos/AM/ORGAO/ResponsaveisOrgao.h"
#include "platform/os/VersaoPrograma.h"

namespace ORGAO_2019_ {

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

void GeraAM_ORGAO(TModuloGerador& dm)
{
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
        const TEntidade e = Entidade(dm);
        // The advisory goes to the persons file, an empty code without one.
        dynamic_cast<TdmGera2019&>(dm).Adicionar_Fornecedor_Remessa(e.codifAssessoria);
        dm.Gravar_Linha(Formata_Registro(ResponsaveisOrgao::Registro10(), e), true);
        const auto registro11 = [&dm](const ResponsaveisOrgao::TResponsavel& r) {
            Escritores::Registro11_AM_ORGAO_Quatro_Tipos(dm, r);
        };
        ResponsaveisOrgao::Gravar_Responsaveis(dm, e, registro11, Escritores::Tipos_AM_ORGAO_Quatro_Tipos(), fim);
        dm.Proximo_Registro();
    }
    dm.Fechar_Arquivo();
}

} // namespace ORGAO_2019_
