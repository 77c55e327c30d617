// 5.02 RALIC: the summary of each tender whose notice was published in the
// month and belongs to the month's submission (record 10), its works (11)
// and their addresses (12), with its documents beside the package.
// Unlike 2023: record 10 with the law as the constant "2", without the send
// date and the confidential budget, the notice's date only for an official
// gazette, the registration type 3 for an annulled or revoked process and 2
// for a rectification up to the notice, the annulment's reason written for
// every type; records 11 and 12 with the batch of the process's items,
// priced globally or not; record 12 with the coordinates as stored, of nine
// characters;
// no checks of the modalities', processes' and contracts' codes before it.
#include "generators/2022/TdmGera2022.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/ObrasLicitacao.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TCadCli.h"
#include "core/TDM.h"

namespace RALIC_2022_ {

using CamposCds::campo;
using namespace ObrasLicitacao;

// The batch of records 11 and 12: the item's own, whatever the pricing; an
// address carries the batches of its process's items.
const TLote kLoteDoItem{
    .coluna = "SUBSTRING(CP.LOTELIC FROM 5 FOR 4) AS NROLOTE",
    .juncaoEnderecos = "LEFT JOIN CADPROLIC CP ON CP.FK_CADLIC = CL.PK_CADLIC AND CP.DB = CL.DB ",
};

} // namespace RALIC_2022_

QString TdmGera2022::GeraEDITAL_RALIC_Sql(bool apenasObras)
{
    const QString noMes = QStringLiteral("P.FK_CADLIC = CL.PK_CADLIC AND P.EDITAL = 'S' "
                                         "AND P.DTPUB BETWEEN :INICIO AND :FIM ")
                          + SQL_Da_Base(QStringLiteral("P"));
    const QString processos =
        QStringLiteral(
            "SELECT DISTINCT CL.NUMLIC, PUB.CODPUBL, PUB.NROPUBL, PUB.DTPUB, "
            "CASE WHEN CL.COMP IN ('4', '7') THEN '3' "
            "WHEN CL.HOUVE_RETIF = 'S' AND CL.DTRETIF <= PUB.DTPUB THEN '2' ELSE '1' END "
            "AS TIPOCADASTRO, CL.PROCLIC AS NROPROCESSO_KWIM, CL.ANO AS EXERCICIOLICITACAO, "
            "EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, "
            "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.ORGAO_TCE AS ORGAORESP, "
            "CL.UNIDADE_TCE AS UNIDRESP, CL.MOTIVO AS MOTIVOANULA, ")
        + SQL_Codigo_Modalidade_Por_Texto()
        + QStringLiteral(
            " AS CODMODALIDADELICITACAO, CL.NUMPRO AS NROEDITAL, CL.ANOMOD AS EXERCICIOEDITAL, "
            "CASE WHEN CL.CHAMADAPUB = 'S' THEN '3' WHEN CL.REGISTROPRECO = 'S' THEN '2' ELSE '1' END "
            "AS NATUREZAPROCEDIMENTO, "
            "CASE WHEN UPPER(PUB.TIPOPUBL) LIKE '%DIARIO OFICIAL%' THEN PUB.DTPUB END AS DTPUBLICACAOEDITALDO, "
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
            "AND L.DB = CL.DB), 0), 1) AS VARCHAR(3)) AS QTDLOTES")
        + QLatin1String(RALIC_2022_::kProcesso)
        + QStringLiteral("LEFT JOIN CONTRATOS CT ON CT.FK_CADLICITACAO = C.PK_CADLICITACAO AND CT.DB = CL.DB "
                         "JOIN PUBLICLIC PUB ON PUB.FK_CADLIC = CL.PK_CADLIC AND PUB.EDITAL = 'S' "
                         "AND PUB.CODPUBL = (SELECT MIN(P.CODPUBL) FROM PUBLICLIC P WHERE ")
        + noMes + QStringLiteral(") ") + SQL_Da_Base(QStringLiteral("PUB"))
        + QStringLiteral("LEFT JOIN CADOBRA OB ON OB.NUMLIC = CL.NUMLIC AND OB.DB = CL.DB "
                         "WHERE CL.EMPRESA = :EMPRESA AND CL.DATAE IS NOT NULL AND")
        + SQL_Modalidades_Por_Texto()
        + QStringLiteral("AND PUB.DTPUB BETWEEN :INICIO AND :FIM AND COALESCE(CL.CARONA, 'N') = 'N' ")
        + (apenasObras ? QStringLiteral("AND COALESCE(CL.ESPECIETCE, '2') IN ('1', '7') ") : QString())
        + SQL_Da_Base({"CL", "C"});
    // A process joined to several works, budgets or contracts comes once.
    QString colunas;
    for (const char* c :
         {"CODPUBL", "NROPUBL", "DTPUB", "TIPOCADASTRO", "NROPROCESSO_KWIM", "EXERCICIOLICITACAO",
          "EXERCICIOHOMOLOGACAO", "NROPROCESSOLICITATORIO", "ORGAORESP", "UNIDRESP", "MOTIVOANULA",
          "CODMODALIDADELICITACAO", "NROEDITAL", "EXERCICIOEDITAL", "NATUREZAPROCEDIMENTO", "DTPUBLICACAOEDITALDO",
          "TIPOLICITACAO", "NATUREZAOBJETO", "OBJETO", "REGIMEEXECUCAOOBRAS", "VALOR", "BDI", "MESEXERREFERENCIA",
          "ORIGEMRECURSO", "QTDLOTES"})
        colunas += QStringLiteral(", MIN(X.%1) AS %1").arg(QLatin1String(c));
    return QStringLiteral("SELECT X.NUMLIC") + colunas + QStringLiteral(" FROM (") + processos
           + QStringLiteral(") X GROUP BY X.NUMLIC ORDER BY MIN(X.NROPROCESSOLICITATORIO), MIN(X.DTPUB), X.NUMLIC");
}

TModuloGerador::TResponsavelEdital TdmGera2022::GeraEDITAL_Responsavel(TClientDataSet& cds) const
{
    using RALIC_2022_::campo;
    const QString homologacao = campo(cds, "EXERCICIOHOMOLOGACAO").trimmed();
    const auto responsavel = [&](const char* coluna, const char* anterior, const QString& daEntidade) {
        const QString r = campo(cds, coluna).trimmed();
        if (!r.isEmpty())
            return r;
        if (!homologacao.isEmpty() && homologacao < AnoAtu)
            return Valor_Base_Anterior(QLatin1String(anterior), AnoAtu.toInt() - homologacao.toInt());
        return daEntidade;
    };
    return {responsavel("ORGAORESP", "ORGAO_RESPLIC", CodOrgao_Resplic),
            responsavel("UNIDRESP", "UNID_RESPLIC", CodUnid_Resplic), QString()};
}

void TdmGera2022::GeraEDITAL_RALIC()
{
    using namespace RALIC_2022_;
    if (!Abrir_Arquivo())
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
    Abrir_Consulta(Obras(ApenasObras, kLoteDoItem), CdsAux3, valores);
    Abrir_Consulta(Enderecos(ApenasObras, false, kLoteDoItem) + QStringLiteral(" UNION ")
                       + Enderecos(ApenasObras, true, kLoteDoItem)
                       + QStringLiteral(" ORDER BY 7, 1, 3, 10, 11"),
                   CdsAux4, valores);
    const bool cliente = DM && DM->CadCli;
    const QString ibge = cliente ? DM->CadCli->Cidade_IBGE().trimmed() : QString();
    const QString cidade = cliente ? DM->CadCli->CIDADE() : QString();
    // The range checks keep their connections to the file's end.
    std::shared_ptr<void> verificacoes;
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);

    const auto erro = [this](const QString& c, const QString& d, const QString& r) { Gravar_Log({c, d, r, false}); };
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
            const QString latitude = campo(cds, "LATITUDE");
            const QString longitude = campo(cds, "LONGITUDE");
            const QString logradouro = campo(cds, "LOGRADOURO");
            const QString cep = Somente_Numeros(campo(cds, "CEP"));
            const QString bem = campo(cds, "CODBEMPUBLICO");
            if (p.qtdLotes.trimmed() != QLatin1String("1") && campo(cds, "NROLOTE").trimmed().isEmpty())
                erro(QStringLiteral("(12) NÚMERO DO LOTE"), naoInformado, QString());
            if (logradouro.trimmed().isEmpty())
                erro(QStringLiteral("(12) LOGRADOURO"), naoInformado, Campo_Obra("ABA DADOS", "LOCALIZAÇÃO DA OBRA"));
            if (cep.isEmpty())
                erro(QStringLiteral("(12) CEP"), naoInformado, Campo_Obra("ABA DADOS", "CEP"));
            // Nine characters as stored, inside the municipality's range.
            for (const bool ehLatitude : {true, false})
                Verificar_Coordenada_Obra(ehLatitude ? latitude : longitude, ehLatitude, false, ibge, cidade, obra,
                                          Campo_Obra("ABA DADOS ADICIONAIS",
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
            const QString motivo = campo(cds, "MOTIVOANULA");
            const QString natureza = campo(cds, "NATUREZAOBJETO").trimmed();
            const bool obra = natureza == QLatin1String("1");
            const bool obraOuServico = obra || natureza == QLatin1String("7");
            const QString regime = obraOuServico ? campo(cds, "REGIMEEXECUCAOOBRAS") : QString();
            const QString origem = campo(cds, "ORIGEMRECURSO").trimmed();

            if (obraOuServico && regime.trimmed().isEmpty())
                erro(QStringLiteral("(10) REGIME DE EXECUÇÃO PARA OBRAS E SERVIÇOS DE ENGENHARIA"),
                     QStringLiteral("NÃO INFORMADO OU O PROCESSO NÃO FOI VINCULADO A UMA OBRA. PROCESSO NRO: ")
                         + p.processoKwim,
                     QStringLiteral("INFORMAR EM CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE "
                                    "OBRAS"));
            if (linkEdital.trimmed().isEmpty())
                erro(QStringLiteral("(10) LINK DOS DOCUMENTOS DA LICITAÇÃO"), QStringLiteral("NÃO INFORMADO."),
                     QStringLiteral("INFORMAR EM MÓDULO GAVRO >> GERADOR CSV >> ABA PARÂMETROS"));
            if (p.qtdLotes.trimmed().isEmpty())
                erro(QStringLiteral("(10) QUANTIDADE DE LOTES"), QStringLiteral("NÃO INFORMADO."), QString());

            Gravar_Linha(Inicio("10", p, cds) + F("ST", 1, tipo) + F("ST", 150, motivo)
                         + F("ST", 1, QStringLiteral("2")) + F("TF", 2, campo(cds, "CODMODALIDADELICITACAO"))
                         + F("ST", 1, campo(cds, "NATUREZAPROCEDIMENTO")) + F("ST", 10, campo(cds, "NROEDITAL"))
                         + F("ST", 4, campo(cds, "EXERCICIOEDITAL"))
                         + F("ST", 8, CamposCds::digitosData(cds, "DTPUBLICACAOEDITALDO"))
                         + F("ST", 200, linkEdital)
                         + F("ST", 1, campo(cds, "TIPOLICITACAO")) + F("ST", 1, QString()) + F("ST", 1, natureza)
                         + F("ST", 500, campo(cds, "OBJETO")) + F("ST", 1, regime)
                         + F("VL", 14, CamposCds::valor(cds, "VALOR"))
                         + F("VL", 5, CamposCds::valor(cds, "BDI")) + F("ST", 6, campo(cds, "MESEXERREFERENCIA"))
                         + F("ST", 1, origem)
                         + F("ST", 150, origem == QLatin1String("9") ? QStringLiteral("Outras origens de recurso")
                                                                     : QString())
                         + F("ST", 3, p.qtdLotes));
            GeraEDITAL_RALIC_Documentos({p.numlic, natureza, p.orgao, p.unidade, p.exercicio, p.numero, QString(),
                                         p.processoKwim, campo(cds, "TIPOCADASTRO")},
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
