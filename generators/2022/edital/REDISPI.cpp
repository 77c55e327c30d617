// 5.03 REDISPI: the waivers and unenforceabilities whose notice was published
// in the month (10), the works of a works waiver (11), each followed by its
// addresses (12), and their documents beside the package. The rows of
// GAVRO_CONTROLE_EDITAL under 'REDISPI' decide which submission of the month
// carries a publication.
// Unlike 2023: the registration type 3 for an annulled or revoked process and
// 2 for a rectification up to the publication; the annulment's reason written
// for every type; record 10 checks the documents' link only; no checks of
// the modalities', processes' and contracts' codes before it.
#include "generators/2022/TdmGera2022.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "generators/common/modulo/CamposCds.h"

#include <QDate>
#include <algorithm>
#include <memory>

namespace REDISPI_2022_ {

using CamposCds::campo;

QString F(const char* codigo, int largura, const QString& valor)
{
    return Formata_Campo(QLatin1String(codigo), largura, valor);
}

const char* const kArquivo = "REDISPI";

const char* const kModalidades = " CL.LICIT IN ('INEXIGIBILIDADE', 'DISPENSA', 'OBRA DISPENSA') "
                                 "AND NOT (CL.LICIT LIKE '%DISPENSA%' "
                                 "AND TRIM(COALESCE(CL.EXECUCAO_OBRA, '2')) = '1') ";

// 2 or 1 for an unenforceability or a waiver, 3 or 4 with a public call.
QString Tipo_Processo()
{
    return QStringLiteral("CASE WHEN COALESCE(CL.CHAMADAPUB, 'N') <> 'S' THEN "
                          "CASE WHEN CL.LICIT LIKE '%INEXIGIBILIDADE%' THEN 2 WHEN CL.LICIT LIKE '%DISPENSA%' THEN 1 "
                          "ELSE 0 END "
                          "ELSE CASE WHEN CL.LICIT LIKE '%INEXIGIBILIDADE%' THEN 3 WHEN CL.LICIT LIKE '%DISPENSA%' THEN 4 "
                          "ELSE 0 END END");
}

// The process's columns, each taken once per process (they agree on every
// row of one process but for the contract's regime and the works' BDI).
const char* const kColunas[] = {"CODPUBL", "NROPUBL", "DTPUB", "TIPOCADASTRO", "NROPROCESSO_KWIM",
                                "EXERCICIOLICITACAO", "EXERCICIOHOMOLOGACAO", "NROPROCESSOLICITATORIO",
                                "ORGAORESP", "UNIDRESP", "MOTIVOANULA", "TIPOPROCESSO", "DTABERTURA",
                                "NATUREZAOBJETO", "OBJETO", "JUSTIFICATIVA", "RAZAO", "REGIMEEXECUCAOOBRAS",
                                "VALOR", "BDI", "LEI_LICITACAO"};

// The works rows of the month's waivers of works: :EMPRESA, :MES; `onde`
// adds the row's own condition.
QString Sql_Obras_Base(const QString& colunas, const QString& juncoes, const QString& onde, const QString& extra)
{
    return QStringLiteral("SELECT DISTINCT ") + colunas
           + QStringLiteral(" FROM CADLIC CL JOIN CADLICITACAO LIC ON LIC.NUMLIC = CL.NUMLIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("LIC")) + juncoes
           + QStringLiteral(" WHERE CL.EMPRESA = :EMPRESA AND CL.DATAE IS NOT NULL AND") + QString::fromUtf8(kModalidades)
           + QStringLiteral("AND EXISTS (SELECT 1 FROM PUBLICLIC P WHERE P.NUMLIC = CL.NUMLIC AND P.EDITAL = 'S' "
                            "AND EXTRACT(MONTH FROM P.DTPUB) = :MES "
                            "AND EXTRACT(YEAR FROM P.DTPUB) IN (SELECT C.MEXER FROM CADCLI C) ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("P")) + QStringLiteral(") ") + onde + extra
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CL"));
}

const char* const kProcessoObra = "CL.NUMLIC, CO.NUMERO AS NUMOBRA, CO.SEQUENCIAL AS SEQOBRA, "
                                  "CL.PROCLIC AS NROPROCESSO_KWIM, CL.ANO AS EXERCICIOLICITACAO, "
                                  "CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                                  "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                                  "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP";

// The works of one process (:NUMLIC), one row per works and budget function.
QString Sql_Obras(const QString& extra)
{
    const auto porClasse = [](const char* classe, const QString& valor) {
        return QStringLiteral("CASE WHEN CO.TIPO_TCE = '%1' THEN %2 END").arg(QLatin1String(classe), valor);
    };
    const QString tipo = QStringLiteral("LPAD(CO.TIPOATIV_TCE, 2, '0')");
    const QString descricao = QStringLiteral("CASE WHEN CO.TIPOATIV_TCE = '99' THEN CO.DESCRATIV_TCE END");
    const QString colunas =
        QLatin1String(kProcessoObra) + QStringLiteral(", ") + Tipo_Processo()
        + QStringLiteral(" AS TIPOPROCESSO, CO.TIPO_TCE AS CLASSEOBJETO, ") + porClasse("1", tipo)
        + QStringLiteral(" AS TIPOATIVOBRA, ") + porClasse("2", tipo) + QStringLiteral(" AS TIPOATIVSERVICOS, ")
        + porClasse("2", descricao) + QStringLiteral(" AS DESCRATIVSERVICOS, ") + porClasse("3", tipo)
        + QStringLiteral(" AS TIPOATIVSERVICOSESP, ") + porClasse("3", descricao)
        + QStringLiteral(" AS DESCRATIVSERVICOSESP, DD.FUNCAO AS CODFUNCAO, DD.SUBFUNCAO AS CODSUBFUNCAO, "
                         "CO.BEMPUBLICO_TCE AS CODBEMPUBLICO");
    const QString juncoes =
        QStringLiteral("LEFT JOIN CADPROLIC CPL ON CPL.NUMLIC = CL.NUMLIC ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("CPL"))
        + QStringLiteral("LEFT JOIN CADPROLIC_DETALHE CPD ON CPD.NUMLIC = CL.NUMLIC AND CPD.ITEM_CADPROLIC = CPL.ITEM ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("CPD"))
        + QStringLiteral("LEFT JOIN CADPROLIC_DETALHE_FIC CDF ON CDF.NUMLIC = CL.NUMLIC AND CDF.ITEM = CPL.ITEM ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("CDF"))
        + QStringLiteral("LEFT JOIN CADOBRA CO ON CO.NUMLIC = CL.NUMLIC ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("CO"))
        + QStringLiteral("LEFT JOIN DESDIS DD ON DD.FICHA = COALESCE(CDF.FICHA, CPD.FICHA, CPL.FICHA) ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("DD"));
    return Sql_Obras_Base(colunas, juncoes, QStringLiteral("AND CL.NUMLIC = :NUMLIC "), extra)
           + QStringLiteral(" ORDER BY NROPROCESSOLICITATORIO, NUMOBRA, SEQOBRA, CODFUNCAO, CODSUBFUNCAO");
}

// The addresses of one works (:SEQOBRA): its own location, then its further
// addresses.
QString Sql_Enderecos(const QString& extra)
{
    const QString proprio =
        QLatin1String(kProcessoObra)
        + QStringLiteral(", CO.LOCALIZACAO AS LOGRADOURO, CAST(NULL AS VARCHAR(10)) AS NUMERO, CO.BAIRRO, "
                         "CAST(NULL AS VARCHAR(100)) AS DISTRITO, "
                         "(SELECT FIRST 1 C.CID FROM CADCLI C ORDER BY C.PK_CADCLI) AS MUNICIPIO, CO.CEP, "
                         "CO.LAT_INICIAL AS LATITUDE, CO.LONG_INICIAL AS LONGITUDE, "
                         "CO.BEMPUBLICO_TCE AS CODBEMPUBLICO, 0 AS ORIGEM");
    const QString adicional =
        QLatin1String(kProcessoObra)
        + QStringLiteral(", CE.ENDERECO AS LOGRADOURO, CE.NUMERO, CE.BAIRRO, CAST(NULL AS VARCHAR(100)) AS DISTRITO, "
                         "CE.CIDADE AS MUNICIPIO, CE.CEP, CE.LAT_INICIAL AS LATITUDE, CE.LONG_INICIAL AS LONGITUDE, "
                         "CO.BEMPUBLICO_TCE AS CODBEMPUBLICO, 1 AS ORIGEM");
    return Sql_Obras_Base(proprio,
                          QStringLiteral("LEFT JOIN CADOBRA CO ON CO.PROCLIC = CL.PROCLIC ")
                              + TModuloGerador::SQL_Da_Base(QStringLiteral("CO")),
                          QStringLiteral("AND CO.SEQUENCIAL = :SEQOBRA "), extra)
           + QStringLiteral(" UNION ")
           + Sql_Obras_Base(adicional,
                            QStringLiteral("JOIN CADOBRA CO ON CO.NUMLIC = CL.NUMLIC ")
                                + TModuloGerador::SQL_Da_Base(QStringLiteral("CO"))
                                + QStringLiteral("JOIN CADOBRA_ENDERECOS CE ON CE.NUMOBRA = CO.SEQUENCIAL ")
                                + TModuloGerador::SQL_Da_Base(QStringLiteral("CE")),
                            QStringLiteral("AND CO.SEQUENCIAL = :SEQOBRA "), extra)
           + QStringLiteral(" ORDER BY 7, 19, 10, 11");
}


const char* const kCadastroObras = "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> "
                                   "CADASTRO DE OBRAS >> ";

QString Onde_Obra(const char* aba, const char* campoObra)
{
    return QString::fromUtf8(kCadastroObras) + QString::fromUtf8(aba) + QStringLiteral(" >> CAMPO \"")
           + QString::fromUtf8(campoObra) + QLatin1Char('"');
}

// One process sent, as record 10 left it for its documents and works.
struct Processo {
    QString numlic, processoKwim, exercicio, nroProcesso, tipoProcesso, naturezaObjeto, tipoCadastro;
    TModuloGerador::TResponsavelEdital r;
};

struct Escritor {
    TdmGera2022& dm;
    QString extra;
    // Record-11 lines of the file so far, the number of the current works.
    int obra = 0;
    // The client record's municipality and the checks' connections.
    QString ibge, cidade;
    std::shared_ptr<void> verificacoes;

    Processo registro10(TClientDataSet& cds);
    void registros11e12(const Processo& p);
    void registro12(const Processo& p, TClientDataSet& obras);
};

Processo Escritor::registro10(TClientDataSet& cds)
{
    Processo p;
    p.numlic = campo(cds, "NUMLIC").trimmed();
    p.processoKwim = campo(cds, "NROPROCESSO_KWIM");
    p.exercicio = campo(cds, "EXERCICIOLICITACAO");
    p.nroProcesso = campo(cds, "NROPROCESSOLICITATORIO");
    p.tipoProcesso = campo(cds, "TIPOPROCESSO").trimmed();
    p.naturezaObjeto = campo(cds, "NATUREZAOBJETO").trimmed();
    p.tipoCadastro = campo(cds, "TIPOCADASTRO").trimmed();
    p.r = dm.GeraEDITAL_Responsavel(cds);
    const QString motivo = campo(cds, "MOTIVOANULA");
    const QString justificativa = campo(cds, "JUSTIFICATIVA");
    const QString razao = campo(cds, "RAZAO");
    if (dm.linkEdital.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(10) LINK DOS DOCUMENTOS DA DISPENSA/INEXIGIBILIDADE"),
                       QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("INFORMAR EM MÓDULO GAVRO >> GERADOR CSV >> ABA PARÂMETROS"), false});

    dm.Gravar_Linha(F("IN", 2, QStringLiteral("10")) + F("TF", 3, p.r.orgao) + F("ST", 8, p.r.unidade)
                        + F("ST", 4, QString()) + F("ST", 4, p.exercicio) + F("ST", 16, p.nroProcesso)
                        + F("ST", 1, p.tipoProcesso) + F("ST", 1, p.tipoCadastro) + F("ST", 150, motivo)
                        + F("ST", 1, campo(cds, "LEI_LICITACAO"))
                        + F("ST", 8, CamposCds::digitosData(cds, "DTABERTURA")) + F("ST", 1, p.naturezaObjeto)
                        + F("ST", 500, campo(cds, "OBJETO")) + F("ST", 1, campo(cds, "REGIMEEXECUCAOOBRAS"))
                        + F("ST", 250, justificativa) + F("ST", 250, razao)
                        + F("VL", 14, CamposCds::valor(cds, "VALOR")) + F("VL", 5, CamposCds::valor(cds, "BDI"))
                        + F("ST", 200, dm.linkEdital),
                    true);
    return p;
}

void Escritor::registros11e12(const Processo& p)
{
    TClientDataSet& obras = dm.CdsAux1;
    dm.Abrir_Consulta(Sql_Obras(extra), obras,
                      {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                       {QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))},
                       {QStringLiteral("NUMLIC"), Variant(qint64(p.numlic.toLongLong()))}});
    for (; !obras.Eof(); obras.Next()) {
        ++obra;
        dm.Verificar_Obra_Edital(obras);
        dm.Gravar_Linha(F("IN", 2, QStringLiteral("11")) + F("TF", 3, p.r.orgao) + F("ST", 8, p.r.unidade)
                            + F("ST", 4, QString()) + F("ST", 4, campo(obras, "EXERCICIOLICITACAO"))
                            + F("ST", 16, campo(obras, "NROPROCESSOLICITATORIO"))
                            + F("ST", 15, QString::number(obra)) + F("ST", 1, campo(obras, "TIPOPROCESSO"))
                            + F("ST", 1, campo(obras, "CLASSEOBJETO")) + F("ST", 2, campo(obras, "TIPOATIVOBRA"))
                            + F("ST", 2, campo(obras, "TIPOATIVSERVICOS"))
                            + F("ST", 150, campo(obras, "DESCRATIVSERVICOS"))
                            + F("ST", 2, campo(obras, "TIPOATIVSERVICOSESP"))
                            + F("ST", 150, campo(obras, "DESCRATIVSERVICOSESP"))
                            + F("ST", 2, campo(obras, "CODFUNCAO")) + F("ST", 3, campo(obras, "CODSUBFUNCAO"))
                            + F("ST", 4, campo(obras, "CODBEMPUBLICO")),
                        true);
        ++dm.Contador;
        if (!campo(obras, "SEQOBRA").trimmed().isEmpty())
            registro12(p, obras);
    }
    obras.Close();
}

void Escritor::registro12(const Processo& p, TClientDataSet& obras)
{
    TClientDataSet& cds = dm.CdsAux2;
    dm.Abrir_Consulta(Sql_Enderecos(extra), cds,
                      {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                       {QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))},
                       {QStringLiteral("SEQOBRA"), Variant(qint64(campo(obras, "SEQOBRA").trimmed().toLongLong()))}});
    const QString daObra = QStringLiteral("OBRA NÚMERO: ") + campo(obras, "NUMOBRA");
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. ") + daObra;
    const auto erro = [&](const char* legenda, const QString& descricao, const QString& resolver) {
        dm.Gravar_Log({QString::fromUtf8(legenda), descricao, resolver, false});
    };
    for (; !cds.Eof(); cds.Next()) {
        const QString logradouro = campo(cds, "LOGRADOURO");
        const QString cep = Somente_Numeros(campo(cds, "CEP"));
        const QString latitude = campo(cds, "LATITUDE");
        const QString longitude = campo(cds, "LONGITUDE");
        if (logradouro.trimmed().isEmpty())
            erro("(12) LOGRADOURO", naoInformado, Onde_Obra("ABA DADOS", "LOCALIZAÇÃO DA OBRA"));
        if (cep.trimmed().isEmpty())
            erro("(12) CEP", naoInformado, Onde_Obra("ABA DADOS", "CEP"));
        // The court's nine characters as stored; inside the municipality's
        // range when the client record names it.
        for (const bool ehLatitude : {true, false})
            dm.Verificar_Coordenada_Obra(ehLatitude ? latitude : longitude, ehLatitude, false, ibge, cidade,
                                         campo(obras, "NUMOBRA"),
                                         Onde_Obra("ABA DADOS ADICIONAIS",
                                                   ehLatitude ? "LATITUDE INICIAL" : "LONGITUDE INICIAL"),
                                         verificacoes);
        if (campo(cds, "CODBEMPUBLICO").trimmed().isEmpty())
            erro("(12) CÓDIGO DO BEM PÚBLICO", naoInformado, Onde_Obra("ABA TCE", "BEM PÚBLICO"));
        dm.Gravar_Linha(F("IN", 2, QStringLiteral("12")) + F("TF", 3, p.r.orgao) + F("ST", 8, p.r.unidade)
                            + F("ST", 4, QString()) + F("ST", 4, campo(cds, "EXERCICIOLICITACAO"))
                            + F("ST", 16, campo(cds, "NROPROCESSOLICITATORIO")) + F("ST", 15, QString::number(obra))
                            + F("ST", 100, logradouro) + F("ST", 4, campo(cds, "NUMERO"))
                            + F("ST", 100, campo(cds, "BAIRRO")) + F("ST", 100, campo(cds, "DISTRITO"))
                            + F("ST", 100, campo(cds, "MUNICIPIO")) + F("ST", 8, cep) + F("ST", 9, latitude) + F("ST", 9, longitude)
                            + F("ST", 4, campo(cds, "CODBEMPUBLICO")),
                        true);
        ++dm.Contador;
    }
    cds.Close();
}

TModuloGerador::TValores Valores(const TdmGera2022& dm)
{
    TModuloGerador::TValores v = dm.Valores_Licitacoes_Mes();
    v.erase(std::remove_if(v.begin(), v.end(), [](const auto& par) { return par.first == QLatin1String("MES"); }),
            v.end());
    return v;
}

} // namespace REDISPI_2022_

QString TdmGera2022::GeraEDITAL_REDISPI_Sql(const QString& extra)
{
    using namespace REDISPI_2022_;
    const QString interna =
        QStringLiteral("SELECT DISTINCT CL.NUMLIC, PUB.CODPUBL, PUB.NROPUBL, PUB.DTPUB, "
                       "CASE WHEN CL.COMP IN ('4', '7') THEN '3' "
                       "WHEN CL.HOUVE_RETIF = 'S' AND CL.DTRETIF <= PUB.DTPUB THEN '2' "
                       "ELSE '1' END AS TIPOCADASTRO, "
                       "CL.PROCLIC AS NROPROCESSO_KWIM, CL.ANO AS EXERCICIOLICITACAO, "
                       "CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                       "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.ORGAO_TCE AS ORGAORESP, "
                       "CL.UNIDADE_TCE AS UNIDRESP, CL.MOTIVO AS MOTIVOANULA, ")
        + Tipo_Processo()
        + QStringLiteral(
            " AS TIPOPROCESSO, CL.DATAE AS DTABERTURA, COALESCE(CL.ESPECIETCE, '2') AS NATUREZAOBJETO, "
            "CL.DISCR AS OBJETO, CL.JUSTIF_CONTRATACAO_GAVRO AS JUSTIFICATIVA, "
            "SUBSTRING(CL.JUSTIFCONTRATACAOTCE FROM 1 FOR 250) AS RAZAO, CON.REGEXE AS REGIMEEXECUCAOOBRAS, "
            "CL.VALOR, OB.PERC_BDI AS BDI, "
            "CASE WHEN CL.ARTIGO_INCISO LIKE '%14133%' OR CL.ARTIGO_INCISO LIKE '%14.133%' THEN '1' ELSE '2' END "
            "AS LEI_LICITACAO "
            "FROM CADLIC CL JOIN CADLICITACAO LIC ON LIC.NUMLIC = CL.NUMLIC ")
        + SQL_Da_Base(QStringLiteral("LIC"))
        + QStringLiteral("JOIN PUBLICLIC PUB ON PUB.NUMLIC = CL.NUMLIC AND PUB.EDITAL = 'S' ")
        + SQL_Da_Base(QStringLiteral("PUB"))
        + QStringLiteral("LEFT JOIN CONTRATOS CON ON CON.NUMLIC = LIC.NLICITACAO ") + SQL_Da_Base(QStringLiteral("CON"))
        + QStringLiteral("LEFT JOIN CADOBRA OB ON OB.NUMLIC = CL.NUMLIC ") + SQL_Da_Base(QStringLiteral("OB"))
        + QStringLiteral("WHERE CL.EMPRESA = :EMPRESA AND CL.DATAE IS NOT NULL AND") + QString::fromUtf8(kModalidades)
        + QStringLiteral("AND PUB.DTPUB BETWEEN :INICIO AND :FIM "
                         "AND PUB.CODPUBL = (SELECT MIN(P2.CODPUBL) FROM PUBLICLIC P2 WHERE P2.NUMLIC = CL.NUMLIC "
                         "AND P2.EDITAL = 'S' AND P2.DTPUB BETWEEN :INICIO AND :FIM ")
        + SQL_Da_Base(QStringLiteral("P2")) + QStringLiteral(") ") + extra + SQL_Da_Base(QStringLiteral("CL"));
    // One row per process: a second contract or works of it must not send
    // it twice nor control its publication twice.
    QString colunas;
    for (const char* c : kColunas)
        colunas += QStringLiteral(", MIN(R.%1) AS %1").arg(QLatin1String(c));
    return QStringLiteral("SELECT R.NUMLIC") + colunas + QStringLiteral(" FROM (") + interna
           + QStringLiteral(") R GROUP BY R.NUMLIC ORDER BY NROPROCESSOLICITATORIO, DTPUB, NUMLIC");
}

void TdmGera2022::GeraEDITAL_REDISPI()
{
    using REDISPI_2022_::campo;
    if (!Abrir_Arquivo())
        return;
    {
        const TBasesAnteriores bases(*this);
        Contador = 0;
        QString ultimoDocumento;
        const QString extra =
            ApenasObras ? QStringLiteral(" AND COALESCE(CL.ESPECIETCE, '2') in ('1','7') ") : QString();
        const QString sql = GeraEDITAL_REDISPI_Sql(extra);
        GeraEDITAL_ControleEdital(QString::fromLatin1(REDISPI_2022_::kArquivo), sql, REDISPI_2022_::Valores(*this));
        TClientDataSet& cds = CdsAux;
        Abrir_Consulta(sql, cds, REDISPI_2022_::Valores(*this));
        Atualizar_Progresso(tela.progParcial, -99, cds.RecordCount(), false);
        const bool cliente = DM && DM->CadCli;
        REDISPI_2022_::Escritor e{*this, extra, 0, cliente ? DM->CadCli->Cidade_IBGE() : QString(),
                             cliente ? DM->CadCli->CIDADE() : QString(), {}};
        while (!cds.Eof()) {
            if (GeraEDITAL_Na_Remessa()) {
                const REDISPI_2022_::Processo p = e.registro10(cds);
                GeraEDITAL_REDISPI_Documentos({p.numlic, p.naturezaObjeto, p.r.orgao, p.r.unidade, p.exercicio,
                                               p.nroProcesso, p.tipoProcesso, p.processoKwim, p.tipoCadastro},
                                              ultimoDocumento);
                if (p.naturezaObjeto == QLatin1String("1"))
                    e.registros11e12(p);
                ++Contador;
            }
            Proximo_Registro();
        }
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
        QControleEdital.Close();
        QAnexos.Close();
    }
    Fechar_Arquivo();
}
