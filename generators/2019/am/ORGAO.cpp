// 4.03 ORGAO: the entity with its accounting advisory (record 10) and its
// responsible persons of four types in force in the month (record 11), over
// the shared persons' walk and record 11.
// Unlike 2020: the advisory's document type is "2" for a company, "1" for a
// person and "3" for any other supplier or none, its number the supplier's
// document whatever its type, so there is no check of the type; a person
// whose term has no end date is in force.
#include "generators/2019/Registros2019.h"
#include "generators/2019/TdmGera2019.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/arquivos/AM/ORGAO/OrgaoQuatroTipos.h"
#include "generators/common/arquivos/AM/ORGAO/ResponsaveisOrgao.h"
#include "generators/common/modulo/CamposCds.h"
#include "platform/os/VersaoPrograma.h"

namespace ORGAO_2019_ {

using CamposCds::campo;
using ResponsaveisOrgao::TEntidade;

// The entity's row of CdsAux, its advisory's fields checked.
TEntidade Entidade(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    TEntidade e;
    e.codigoSicom = dm.CodigoSicom;
    e.tipoOrgao = dm.tipoOrgao;
    e.empresa = campo(cds, "EMPRESA");
    e.nome = campo(cds, "NOME");
    e.cnpj = Somente_Numeros(campo(cds, "CGC"));
    e.assessoria = campo(cds, "ASSESSORIA_CONTABIL");
    e.codifAssessoria = campo(cds, "CODIFASSESSORIA");
    e.cnpjSoftware = TModuloGerador::CNPJ_Fornecedor_Software();
    e.versao = VersaoPrograma();
    const bool temAssessoria = e.assessoria.trimmed() == QLatin1String("1");
    if (temAssessoria) {
        e.tpDocAssessoria = campo(cds, "TPDOCASSESSORIA");
        e.nroDocAssessoria = Somente_Numeros(campo(cds, "NRODOCASSESSORIA"));
    }
    const QString resolver =
        QStringLiteral("INFORMAR EM CONFIGURAÇÕES - ENTIDADES - ABA DADOS DA ENTIDADE. ENTIDADE:  ") + e.nome;
    if (e.assessoria.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("ASSESSORIA CONTÁBIL"), QStringLiteral("NÃO INFORMADO."), resolver, false});
    if (temAssessoria && e.nroDocAssessoria.isEmpty())
        dm.Gravar_Log({QStringLiteral("NÚMERO DO DOCUMENTO DA ASSESSORIA CONTÁBIL"), QStringLiteral("NÃO INFORMADO."),
                       resolver, false});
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
        ResponsaveisOrgao::Gravar_Responsaveis(
            dm, e, [&dm](const ResponsaveisOrgao::TResponsavel& r) { Escritores::Registro11_AM_ORGAO_Quatro_Tipos(dm, r); },
            Escritores::Tipos_AM_ORGAO_Quatro_Tipos(), fim);
        dm.Proximo_Registro();
    }
    dm.Fechar_Arquivo();
}

} // namespace ORGAO_2019_
