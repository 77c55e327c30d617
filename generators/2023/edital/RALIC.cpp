// 5.02 RALIC: the summary of each tender whose notice was published in the
// month and belongs to the month's submission (record 10), its works (11)
// and their addresses (12), with its documents beside the package.
// Unlike 2024: the modality by the process's own text; record 10 without the
// dispute mode (field 18 left empty) and the e-mail, the value written also
// for a confidential budget, BDI, budget month and origin for any nature,
// the number of batches counted for any process; record 11 without the model
// sheet, one per works row (several budget functions give several), numbered
// along the file; record 12 with its municipality; the process's first notice
// of the month.
#include "generators/2023/TdmGera2023.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/RALIC/ObrasLicitacao.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TCadCli.h"
#include "core/TDM.h"

namespace RALIC_2023_ {

using CamposCds::campo;
using namespace ObrasLicitacao;

} // namespace RALIC_2023_

QString TdmGera2023::GeraEDITAL_RALIC_Sql(bool apenasObras)
{
    const QString noMes = QStringLiteral("P.FK_CADLIC = CL.PK_CADLIC AND P.EDITAL = 'S' "
                                         "AND P.DTPUB BETWEEN :INICIO AND :FIM ")
                          + SQL_Da_Base(QStringLiteral("P"));
    const QString processos =
        QStringLiteral(
            "SELECT DISTINCT CL.NUMLIC, PUB.CODPUBL, PUB.NROPUBL, PUB.DTPUB, CL.DTRETIF, "
            "CASE WHEN CL.HOUVE_RETIF = 'S' AND CL.DTRETIF >= PUB.DTPUB "
            "THEN COALESCE(NULLIF(SUBSTRING(TRIM(CL.TIPOCADASTRO_TCE) FROM 1 FOR 1), ''), 'X') ELSE '1' END "
            "AS TIPOCADASTRO, CL.PROCLIC AS NROPROCESSO_KWIM, CL.ANO AS EXERCICIOLICITACAO, "
            "EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, "
            "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.ORGAO_TCE AS ORGAORESP, "
            "CL.UNIDADE_TCE AS UNIDRESP, CL.MOTIVO AS MOTIVOANULA, "
            "CASE WHEN (SELECT N.NUMERO FROM PEGA_NUMERO(CL.ARTIGO_INCISO) N) LIKE '%14133%' THEN '1' ELSE '2' END "
            "AS LEILICITACAO, ")
        + SQL_Codigo_Modalidade_Licitacao()
        + QStringLiteral(
            " AS CODMODALIDADELICITACAO, CL.NUMPRO AS NROEDITAL, CL.ANOMOD AS EXERCICIOEDITAL, "
            "CASE WHEN CL.CHAMADAPUB = 'S' THEN '3' WHEN CL.REGISTROPRECO = 'S' THEN '2' ELSE '1' END "
            "AS NATUREZAPROCEDIMENTO, PUB.DTPUB AS DTPUBLICACAOEDITALDO, "
            "CASE WHEN CL.DISCR7 LIKE '%MAIOR PRECO%' THEN '4' WHEN CL.DISCR7 LIKE '%TECNICA E PRECO%' THEN '3' "
            "WHEN CL.DISCR7 LIKE '%MELHOR TECNICA%' THEN '2' ELSE '1' END AS TIPOLICITACAO, "
            "COALESCE(CL.ESPECIETCE, '2') AS NATUREZAOBJETO, CL.DISCR AS OBJETO, "
            "CASE SUBSTRING(TRIM(OB.REG_EXEC) FROM 1 FOR 2) WHEN '02' THEN '1' WHEN '03' THEN '2' WHEN '05' THEN '3' "
            "WHEN '04' THEN '4' WHEN '01' THEN '5' END AS REGIMEEXECUCAOOBRAS, "
            "CL.VALOR, OB.PERC_BDI AS BDI, "
            "(SELECT FIRST 1 LPAD(CAST(EXTRACT(MONTH FROM O.DTORC) AS VARCHAR(2)), 2, '0') "
            "|| CAST(EXTRACT(YEAR FROM O.DTORC) AS VARCHAR(4)) FROM CADORC O WHERE O.NUMLIC = CL.NUMLIC "
            "AND O.LIBERADO_TELA = 'L' AND O.DB = CL.DB ORDER BY O.DTORC DESC) AS MESEXERREFERENCIA, "
            "CASE WHEN CT.PROPRIO = 'S' AND CT.ESTADUAL = 'S' THEN '4' "
            "WHEN CT.PROPRIO = 'S' AND CT.FEDERAL = 'S' THEN '5' WHEN CT.PROPRIO = 'S' THEN '1' "
            "WHEN CT.ESTADUAL = 'S' THEN '2' WHEN CT.FEDERAL = 'S' THEN '3' ELSE '9' END AS ORIGEMRECURSO, "
            "CAST(COALESCE(NULLIF((SELECT COUNT(*) FROM CADLOTELIC L WHERE L.FK_CADLIC = CL.PK_CADLIC "
            "AND L.DB = CL.DB), 0), 1) AS VARCHAR(3)) AS QTDLOTES, "
            "CL.DTENV, CASE WHEN CL.ORCAMENTO_SIGILOSO = 'S' THEN '2' ELSE '1' END AS ORCAMENTO_SIGILOSO")
        + QLatin1String(RALIC_2023_::kProcesso)
        + QStringLiteral("LEFT JOIN CONTRATOS CT ON CT.FK_CADLICITACAO = C.PK_CADLICITACAO AND CT.DB = CL.DB "
                         "JOIN PUBLICLIC PUB ON PUB.FK_CADLIC = CL.PK_CADLIC AND PUB.EDITAL = 'S' "
                         "AND PUB.CODPUBL = (SELECT MIN(P.CODPUBL) FROM PUBLICLIC P WHERE ")
        + noMes + QStringLiteral(") ") + SQL_Da_Base(QStringLiteral("PUB"))
        + QStringLiteral("LEFT JOIN CADOBRA OB ON OB.NUMLIC = CL.NUMLIC AND OB.DB = CL.DB "
                         "WHERE CL.EMPRESA = :EMPRESA AND CL.DATAE IS NOT NULL AND")
        + SQL_Modalidades_Licitacao()
        + QStringLiteral("AND PUB.DTPUB BETWEEN :INICIO AND :FIM AND COALESCE(CL.CARONA, 'N') = 'N' ")
        + (apenasObras ? QStringLiteral("AND COALESCE(CL.ESPECIETCE, '2') IN ('1', '7') ") : QString())
        + SQL_Da_Base({"CL", "C"});
    // A process joined to several works, budgets or contracts comes once.
    QString colunas;
    for (const char* c :
         {"CODPUBL", "NROPUBL", "DTPUB", "DTRETIF", "TIPOCADASTRO", "NROPROCESSO_KWIM", "EXERCICIOLICITACAO",
          "EXERCICIOHOMOLOGACAO", "NROPROCESSOLICITATORIO", "ORGAORESP", "UNIDRESP", "MOTIVOANULA", "LEILICITACAO",
          "CODMODALIDADELICITACAO", "NROEDITAL", "EXERCICIOEDITAL", "NATUREZAPROCEDIMENTO", "DTPUBLICACAOEDITALDO",
          "TIPOLICITACAO", "NATUREZAOBJETO", "OBJETO", "REGIMEEXECUCAOOBRAS", "VALOR", "BDI", "MESEXERREFERENCIA",
          "ORIGEMRECURSO", "QTDLOTES", "DTENV", "ORCAMENTO_SIGILOSO"})
        colunas += QStringLiteral(", MIN(X.%1) AS %1").arg(QLatin1String(c));
    return QStringLiteral("SELECT X.NUMLIC") + colunas + QStringLiteral(" FROM (") + processos
           + QStringLiteral(") X GROUP BY X.NUMLIC ORDER BY MIN(X.NROPROCESSOLICITATORIO), MIN(X.DTPUB), X.NUMLIC");
}

void TdmGera2023::GeraEDITAL_RALIC()
{
    using namespace RALIC_2023_;
    if (!Abrir_Arquivo_Edital())
        return;
    const TBasesAnteriores bases(*this);
    Contador = 0;
    QString ultimoDocumento;
    const auto data = [](const QString& texto) { return Variant(QDate::fromString(texto, QStringLiteral("dd.MM.yyyy"))); };
    const TValores valores{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                           {QStringLiteral("INICIO"), data(DataINI)},
                           {QStringLiteral("FIM"), data(DataFIM)}};
    const QString sql = GeraEDITAL_RALIC_Sql(ApenasObras);
    GeraEDITAL_ControleEdital(QStringLiteral("RALIC"), sql, valores);

    Abrir_Consulta(sql, CdsAux, valores);
    Abrir_Consulta(Obras(ApenasObras), CdsAux3, valores);
    Abrir_Consulta(Enderecos(ApenasObras, false) + QStringLiteral(" UNION ") + Enderecos(ApenasObras, true)
                       + QStringLiteral(" ORDER BY 7, 1, 3, 10, 11"),
                   CdsAux4, valores);
    const bool cliente = DM && DM->CadCli;
    const QString ibge = cliente ? DM->CadCli->Cidade_IBGE().trimmed() : QString();
    const QString cidade = cliente ? DM->CadCli->CIDADE() : QString();
    // The range checks keep their connections to the file's end.
    std::shared_ptr<void> verificacoes;
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);

    const auto erro = [this](const QString& c, const QString& d, const QString& r) { Gravar_Log({c, d, r, false}); };
    const QString tribunal = QStringLiteral("INFORMAR EM COMPRAS >> CAD. LICITAÇÃO >> TRIBUNAL DE CONTAS");
    // The works of the file, numbered along it.
    int numeroObra = 0;

    // Record 12 of each address of the work of the record 11 just written.
    const auto registros12 = [&](const TProcesso& p, const QString& seqObra, const QString& lote,
                                 const QString& numeroObra, const QString& obra) {
        Linhas(CdsAux4, "NUMLIC", p.numlic, [&] {
            TClientDataSet& cds = CdsAux4;
            if (campo(cds, "SEQOBRA").trimmed() != seqObra || campo(cds, "NROLOTE") != lote)
                return;
            const QString naoInformado = QStringLiteral("NÃO INFORMADO. OBRA NÚMERO: ") + obra;
            const auto preparada = [&](const char* nome) {
                return campo(cds, nome).remove(QLatin1Char('-')).replace(QLatin1Char('.'), QLatin1Char(','));
            };
            const QString latitude = preparada("LATITUDE");
            const QString longitude = preparada("LONGITUDE");
            const QString logradouro = campo(cds, "LOGRADOURO");
            const QString cep = Somente_Numeros(campo(cds, "CEP"));
            const QString bem = campo(cds, "CODBEMPUBLICO");
            if (p.qtdLotes.trimmed() != QLatin1String("1") && campo(cds, "NROLOTE").trimmed().isEmpty())
                erro(QStringLiteral("(12) NÚMERO DO LOTE"), naoInformado, QString());
            if (logradouro.trimmed().isEmpty())
                erro(QStringLiteral("(12) LOGRADOURO"), naoInformado, Campo_Obra("ABA DADOS", "LOCALIZAÇÃO DA OBRA"));
            if (cep.isEmpty())
                erro(QStringLiteral("(12) CEP"), naoInformado, Campo_Obra("ABA DADOS", "CEP"));
            // The file drops the sign: the range is tested with it back.
            for (const bool ehLatitude : {true, false})
                Verificar_Coordenada_Obra(ehLatitude ? latitude : longitude, ehLatitude, true, ibge, cidade, obra,
                                          Campo_Obra("LOCALIZAÇÃO DA OBRA NA ABA DADOS OU EM DADOS ADICIONAIS",
                                                     ehLatitude ? "LATITUDE INICIAL" : "LONGITUDE INICIAL"),
                                          verificacoes);
            if (bem.trimmed().isEmpty())
                erro(QStringLiteral("(12) CÓDIGO DO BEM PÚBLICO"), naoInformado, Campo_Obra("ABA TCE", "BEM PÚBLICO"));
            Gravar_Linha(Inicio("12", p, cds) + F("ST", 15, numeroObra) + F("ST", 100, logradouro)
                         + F("ST", 4, campo(cds, "NUMERO")) + F("ST", 100, campo(cds, "BAIRRO")) + F("ST", 100, QString())
                         + F("ST", 50, campo(cds, "MUNICIPIO")) + F("ST", 8, cep) + F("ST", 9, latitude)
                         + F("ST", 9, longitude) + F("ST", 4, bem) + F("ST", 4, Lote(cds, p)));
            ++Contador;
        });
    };

    // Records 11, each followed by the addresses of its work.
    const auto registros11 = [&](const TProcesso& p) {
        Linhas(CdsAux3, "NUMLIC", p.numlic, [&] {
            TClientDataSet& cds = CdsAux3;
            const QString seqObra = campo(cds, "SEQOBRA").trimmed();
            const QString lote = campo(cds, "NROLOTE");
            ++numeroObra;
            const QString obra = campo(cds, "NUMOBRA");
            const QString naoInformado = QStringLiteral("NÃO INFORMADO. OBRA NÚMERO: ") + obra;
            if (p.qtdLotes.trimmed() != QLatin1String("1") && campo(cds, "NROLOTE").trimmed().isEmpty())
                erro(QStringLiteral("(11) NÚMERO DO LOTE"), naoInformado, QString());
            Verificar_Obra_Edital(cds);
            const QString numero = QString::number(numeroObra);
            Gravar_Linha(Inicio("11", p, cds) + F("ST", 15, numero) + F("ST", 1, campo(cds, "CLASSEOBJETO"))
                         + F("ST", 2, campo(cds, "TIPOATIVOBRA")) + F("ST", 2, campo(cds, "TIPOATIVSERVICOS"))
                         + F("ST", 150, campo(cds, "DESCRATIVSERVICOS")) + F("ST", 2, campo(cds, "TIPOATIVSERVICOSESP"))
                         + F("ST", 150, campo(cds, "DESCRATIVSERVICOSESP")) + F("ST", 2, campo(cds, "CODFUNCAO"))
                         + F("ST", 3, campo(cds, "CODSUBFUNCAO")) + F("ST", 4, campo(cds, "CODBEMPUBLICO"))
                         + F("ST", 4, Lote(cds, p)));
            ++Contador;
            // Every work has its addresses after its own record 11, not only
            // the process's last one.
            if (!seqObra.isEmpty())
                registros12(p, seqObra, lote, numero, obra);
        });
    };

    for (CdsAux.First(); !CdsAux.Eof();) {
        if (GeraEDITAL_Na_Remessa()) {
            TClientDataSet& cds = CdsAux;
            TProcesso p;
            p.numlic = campo(cds, "NUMLIC");
            p.exercicio = campo(cds, "EXERCICIOLICITACAO");
            p.numero = campo(cds, "NROPROCESSOLICITATORIO");
            p.processoKwim = campo(cds, "NROPROCESSO_KWIM");
            p.qtdLotes = campo(cds, "QTDLOTES");
            const TResponsavelEdital r = GeraEDITAL_Responsavel(cds);
            p.orgao = r.orgao;
            p.unidade = r.unidade;
            const QString tipo = campo(cds, "TIPOCADASTRO").trimmed();
            const QString motivo = tipo == QLatin1String("1") ? QString() : campo(cds, "MOTIVOANULA");
            const QString natureza = campo(cds, "NATUREZAOBJETO").trimmed();
            const bool obra = natureza == QLatin1String("1");
            const bool obraOuServico = obra || natureza == QLatin1String("7");
            const QString regime = obraOuServico ? campo(cds, "REGIMEEXECUCAOOBRAS") : QString();
            const QString origem = campo(cds, "ORIGEMRECURSO").trimmed();
            const QString nro = QStringLiteral("NÃO INFORMADO. PROCESSO NRO: ") + p.processoKwim;

            if (tipo == QLatin1String("X"))
                erro(QStringLiteral("(10) TIPO - RETIFICAÇÃO/ANULAÇÃO/REVOGAÇÃO/MODIFICAÇÃO"), nro, tribunal);
            if (tipo != QLatin1String("1") && motivo.trimmed().isEmpty())
                erro(QStringLiteral("(10) MOTIVO - RETIFICAÇÃO/ANULAÇÃO/REVOGAÇÃO/MODIFICAÇÃO"), nro, tribunal);
            if (obraOuServico && regime.trimmed().isEmpty())
                erro(QStringLiteral("(10) REGIME DE EXECUÇÃO PARA OBRAS E SERVIÇOS DE ENGENHARIA"),
                     QStringLiteral("NÃO INFORMADO OU O PROCESSO NÃO FOI VINCULADO A UMA OBRA. PROCESSO NRO: ")
                         + p.processoKwim,
                     QStringLiteral("INFORMAR EM CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE "
                                    "OBRAS"));
            if (linkEdital.trimmed().isEmpty())
                erro(QStringLiteral("(10) LINK DOS DOCUMENTOS DA LICITAÇÃO"), QStringLiteral("NÃO INFORMADO."),
                     QStringLiteral("INFORMAR EM MÓDULO VORTA >> GERADOR CSV >> ABA PARÂMETROS"));
            if (p.qtdLotes.trimmed().isEmpty())
                erro(QStringLiteral("(10) QUANTIDADE DE LOTES"), QStringLiteral("NÃO INFORMADO."), QString());

            Gravar_Linha(Inicio("10", p, cds) + F("ST", 1, tipo) + F("ST", 150, motivo)
                         + F("ST", 1, campo(cds, "LEILICITACAO")) + F("TF", 2, campo(cds, "CODMODALIDADELICITACAO"))
                         + F("ST", 1, campo(cds, "NATUREZAPROCEDIMENTO")) + F("ST", 10, campo(cds, "NROEDITAL"))
                         + F("ST", 4, campo(cds, "EXERCICIOEDITAL"))
                         + F("ST", 8, CamposCds::digitosData(cds, "DTPUBLICACAOEDITALDO"))
                         + F("ST", 8, CamposCds::digitosData(cds, "DTENV")) + F("ST", 200, linkEdital)
                         + F("ST", 1, campo(cds, "TIPOLICITACAO")) + F("ST", 1, QString()) + F("ST", 1, natureza)
                         + F("ST", 500, campo(cds, "OBJETO")) + F("ST", 1, regime)
                         + F("ST", 1, campo(cds, "ORCAMENTO_SIGILOSO")) + F("VL", 14, CamposCds::valor(cds, "VALOR"))
                         + F("VL", 5, CamposCds::valor(cds, "BDI")) + F("ST", 6, campo(cds, "MESEXERREFERENCIA"))
                         + F("ST", 1, origem)
                         + F("ST", 150, origem == QLatin1String("9") ? QStringLiteral("Outras origens de recurso")
                                                                     : QString())
                         + F("ST", 3, p.qtdLotes));
            GeraEDITAL_RALIC_Documentos({p.numlic, natureza, p.orgao, p.unidade, p.exercicio, p.numero, QString(),
                                         p.processoKwim, campo(cds, "TIPOCADASTRO"),
                                         cds.FieldByName(QStringLiteral("DTRETIF")).AsDate()},
                                        ultimoDocumento);
            if (obra)
                registros11(p);
            ++Contador;
        }
        Proximo_Registro();
    }
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    CdsAux3.Close();
    CdsAux4.Close();
    Fechar_Arquivo();
}
