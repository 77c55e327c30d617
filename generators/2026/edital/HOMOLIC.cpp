// 5.08 HOMOLIC: the homologation of the submission's processes of the
// homologation package: the homologated items with their winners (10), the
// discounts (20), the global prices of works (40), the homologation and
// adjudication dates (50) and who adjudicated and homologated (60).
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/edital/RegistrosEdital.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/CamposCds.h"

#include <functional>

namespace HOMOLIC_ {

using CamposCds::campo;
using RegistrosEdital::kCodItem;
using RegistrosEdital::kDocumento;
using RegistrosEdital::kGlobal;
using RegistrosEdital::kLote;
using RegistrosEdital::kModalidade;
using RegistrosEdital::kNomeEstrangeiro;
using RegistrosEdital::kTipoDocumento;

const int kPacote = 3;

QString Base(std::initializer_list<const char*> aliases)
{
    return TdmGERA2026::SQL_Da_Base(aliases);
}

// The entity's closed and homologated tenders (adhesions only from 2024 on)
// of the competitive modalities.
QString Condicoes()
{
    return QStringLiteral(" CL.EMPRESA = :EMPRESA AND CL.COMP = '3' AND CL.DTHOM IS NOT NULL AND")
           + TdmGERA2026::SQL_Regra_Carona() + QStringLiteral("AND") + TdmGERA2026::SQL_Modalidade_Licitacao()
           + Base({"CL", "MA", "ML"});
}

const char* const kTipoCadastro = "CASE WHEN COALESCE(CL.HOUVE_RETIF, 'N') = 'N' THEN 1 ELSE 2 END";

// The homologated items of the first bid with their winner.
QString Itens(const QString& juncoes)
{
    return QStringLiteral(" FROM CADPRO CP JOIN CADEST CE ON CE.PK_CADEST = CP.FK_CADEST "
                          "JOIN CADPROLIC_DETALHE CD ON CD.PK_CADPROLIC_DETALHE = CP.FK_CADPROLIC_DETALHE "
                          "JOIN CADPROLIC CPL ON CPL.PK_CADPROLIC = CD.FK_CADPROLIC "
                          "JOIN CADLIC CL ON CL.PK_CADLIC = CPL.FK_CADLIC ")
           + QLatin1String(kModalidade) + juncoes
           + QStringLiteral("JOIN PROLIC P ON P.PK_PROLIC = CP.FK_PROLIC "
                            "LEFT JOIN DESFOR DF ON DF.PK_DESFOR = P.FK_DESFOR ")
           + Base({"DF"}) + QStringLiteral(" WHERE COALESCE(CP.SUBEM_ORIGEM, CP.SUBEM) = 1 AND ")
           + Condicoes() + Base({"CP", "CE", "CD", "CPL", "P"});
}

// The first columns of the item records: record type, process, batch, item.
QString Processo(const char* registro, const char* lote, const char* codItem)
{
    return QStringLiteral("'%1' AS TIPOREGISTRO, CL.PK_CADLIC, CL.DB, CL.NUMLIC, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, %2 AS NROLOTE, "
                          "%3 AS CODITEM, ")
        .arg(QLatin1String(registro), QLatin1String(lote), QLatin1String(codItem));
}

// The process's numbers for messages and its body and unit, the supplier.
QString Fornecedor(const char* documento)
{
    return QStringLiteral("CL.PROCLIC AS NROPROCESSO_KWIM, CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, "
                          "CP.CODIF, %1 AS TIPODOCUMENTO, %2 AS NRODOCUMENTO, %3 AS NOMEESTRANGEIRO, ")
        .arg(QLatin1String(kTipoDocumento), QLatin1String(documento), QLatin1String(kNomeEstrangeiro));
}

// By process, batch and item; then supplier and price, so that the rows of
// one item always come in one order (also in records 20 and 40).
QString Selecao10()
{
    return QStringLiteral("SELECT ") + Processo("10", kLote, kCodItem) + QStringLiteral("CE.CADPRO, ")
           + Fornecedor(kDocumento)
           + QStringLiteral("CP.VAUN1 AS VLHOMOLOGACAO, CASE WHEN CL.CHAMADAPUB = 'S' THEN '3' "
                            "WHEN CL.REGISTROPRECO = 'S' THEN '2' ELSE '1' END AS NATUREZAPROCEDIMENTO, "
                            "CASE WHEN CL.DISCR7 LIKE '%MAIOR DESCONTO%' THEN '1' "
                            "WHEN CL.DISCR7 LIKE '%MENOR ACRESCIMO%' THEN '2' WHEN ")
           + QLatin1String(kGlobal) + QStringLiteral(" THEN '4' ELSE '3' END AS CRITERIOADJUDICACAO, ")
           + QLatin1String(kTipoCadastro) + QStringLiteral(" AS TIPOCADASTRO, SUM(CP.QUAN1) AS QUANTIDADE")
           + Itens(QStringLiteral("JOIN CADLICITACAO LIC ON LIC.FK_CADLIC = CL.PK_CADLIC ") + Base({"LIC"}))
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 "
                            "ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 13, 17");
}

const char* const kFinal = "JOIN CADPRO_FINAL CF ON CF.PK_CADPRO_FINAL = CP.FK_CADPRO_FINAL ";

QString Selecao20()
{
    return QStringLiteral("SELECT DISTINCT ")
           + Processo("20", kLote, "CASE WHEN CPL.LOTELIC IS NULL THEN COALESCE(NULLIF(TRIM(CE.CADPROTCE), ''), "
                                   "CE.CADPRO) END")
           + Fornecedor(kDocumento) + QStringLiteral("CF.PERCF, ") + QLatin1String(kTipoCadastro)
           + QStringLiteral(" AS TIPOCADASTRO")
           + Itens(QLatin1String(kFinal) + Base({"CF"}) + QStringLiteral(" AND CL.DISCR7 LIKE '%MAIOR DESCONTO%' "))
           + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 12");
}

// By exercise, process number and unit; then batch, item and document.
QString Selecao40()
{
    return QStringLiteral("SELECT DISTINCT ")
           + Processo("40", "SUBSTRING(CPL.LOTELIC FROM 5 FOR 4)", kCodItem)
           + Fornecedor("CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.AUDESP_NUMERO "
                        "ELSE CAST(DF.CODIF AS VARCHAR(20)) END")
           + QStringLiteral("'2' AS INDIDESONERAFOLHA, COALESCE(CP.VATO1, CF.VATOF) AS VATOF, ")
           + QLatin1String(kTipoCadastro) + QStringLiteral(" AS TIPOCADASTRO")
           + Itens(QLatin1String(kFinal) + Base({"CF"}) + QStringLiteral(" AND ") + QLatin1String(kGlobal)
                   + QStringLiteral(" AND CF.VATOF > 0 "))
           + QStringLiteral(" ORDER BY 5, 6, 11, 7, 8, 14");
}

// By exercise and process: the database asks for no order.
QString Selecao50()
{
    return QStringLiteral("SELECT DISTINCT CL.NUMLIC, CL.PROCLIC AS NROPROCESSO_KWIM, CL.ORGAO_TCE AS ORGAORESP, "
                          "CL.UNIDADE_TCE AS UNIDRESP, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.DTHOM AS DTHOMOLOGACAO, "
                          "CL.DTADJ AS DTADJUDICACAO, CASE WHEN CL.REGISTROPRECO = 'S' THEN '2' ELSE '1' END "
                          "AS NATUREZAPROCEDIMENTO, ")
           + QLatin1String(kTipoCadastro)
           + QStringLiteral(" AS TIPOCADASTRO FROM CADLICITACAO LIC JOIN CADLIC CL ON CL.PK_CADLIC = LIC.FK_CADLIC ")
           + QLatin1String(kModalidade) + QStringLiteral(" WHERE ") + Condicoes() + Base({"LIC"})
           + QStringLiteral(" ORDER BY 5, 1");
}

QString Selecao60()
{
    return QStringLiteral("SELECT DISTINCT CL.NUMLIC, CL.ANO AS EXERCICIOLICITACAO, CL.PROCLIC AS NROPROCESSO_KWIM, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.ORGAO_TCE AS ORGAORESP, "
                          "CL.UNIDADE_TCE AS UNIDRESP, CASE WHEN RS.CODIGO_TCE = 6 THEN '01' ELSE '02' END "
                          "AS TIPORESP, DF.INSMF AS NROCPFRESP, RS.COD_RESPFASE, CL.NUMERO, RS.CODIGO_TCE "
                          "FROM CADPRO_FINAL CPF "
                          "JOIN CADPRO_PROPOSTA CPP ON CPF.FK_CADPRO_PROPOSTA = CPP.PK_CADPRO_PROPOSTA "
                          "JOIN CADLIC CL ON CL.NUMLIC = CPP.NUMLIC AND CL.DB = CPP.DB "
                          "JOIN CADLICITACAO LIC ON LIC.FK_CADLIC = CL.PK_CADLIC ")
           + QLatin1String(kModalidade)
           + QStringLiteral("JOIN CADLIC_SESSAO CS ON CS.FK_CADLIC = CL.PK_CADLIC "
                            "JOIN RESPFASELIC RS ON RS.FK_CADLIC_SESSAO = CS.PK_CADLIC_SESSAO "
                            "JOIN DESFOR DF ON DF.PK_DESFOR = RS.FK_DESFOR "
                            "WHERE CPF.SUBEM = 1 AND RS.CODIGO_TCE IN (6, 7) AND ")
           + Condicoes() + Base({"CPF", "CPP", "LIC", "CS", "RS", "DF"})
           + QStringLiteral(" ORDER BY CL.NUMERO, RS.CODIGO_TCE");
}

// The body and unit of record 60: without an exercise, only the process's own.
TdmGERA2026::TResponsavelEdital Responsavel_60(const TdmGERA2026& dm, TClientDataSet& cds)
{
    const QString orgao = campo(cds, "ORGAORESP").trimmed();
    const QString unidade = campo(cds, "UNIDRESP").trimmed();
    TdmGERA2026::TResponsavelEdital r = dm.Responsavel_Edital(orgao, unidade, campo(cds, "EXERCICIOLICITACAO"));
    if (Texto_Em_Branco(campo(cds, "EXERCICIOLICITACAO"))) {
        if (!dm.Consorcio())
            r.orgao = orgao;
        (dm.Consorcio() ? r.unidadeConsorcio : r.unidade) = unidade;
    }
    return r;
}

} // namespace HOMOLIC_

void TdmGERA2026::GeraEDITAL_HOMOLIC()
{
    using HOMOLIC_::campo;
    using RegistrosEdital::Cabecalho;
    using RegistrosEdital::Fornecedor_Item;
    using RegistrosEdital::Valor;
    using RegistrosEdital::Verificar_Tipo_Documento;
    if (!Abrir_Arquivo(QStringLiteral("5.08 HOMOLIC - Homologação da Licitação")))
        return;
    Contador = 0;
    if (!Controle_Tem_Registros_Pacote(Numero_Remessa(), CodEntidade, HOMOLIC_::kPacote, FAmbienteEdital)) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }
    {
        const TBasesAnteriores bases(*this);
        Verificar_Cota_Reservada();
        const TValores valores{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}};
        const auto responsavel = [&](TClientDataSet& cds) {
            return Responsavel_Edital(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"),
                                      campo(cds, "EXERCICIOLICITACAO"));
        };

        // Record 10; the lowest global price of a works process (a public
        // call aside) goes in record 40.
        Abrir_Consulta(HOMOLIC_::Selecao10(), CdsAux, valores);
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        Abrir_Controle_Edital();
        while (!CdsAux.Eof()) {
            const bool global = campo(CdsAux, "NATUREZAPROCEDIMENTO").trimmed() != QLatin1String("3")
                                && campo(CdsAux, "CRITERIOADJUDICACAO").trimmed() == QLatin1String("4");
            if (!global && Localizar_Controle(campo(CdsAux, "NUMLIC"), HOMOLIC_::kPacote)) {
                const TResponsavelEdital r = responsavel(CdsAux);
                Verificar_Tipo_Documento(*this, CdsAux);
                Gravar_Linha(Cabecalho("TF", "10", Tipo_Cadastro_Edital(), r, CdsAux)
                                 + Fornecedor_Item(CdsAux, "TF")
                                 + Formata_Campo(QStringLiteral("VL4"), 14, Valor(CdsAux, "QUANTIDADE", 4))
                                 + Formata_Campo(QStringLiteral("VL4"), 14, Valor(CdsAux, "VLHOMOLOGACAO", 4)),
                             true);
                ++Contador;
                Marcar_Controle();
            }
            Proximo_Registro();
        }

        // Records 20 to 60: each row whose process is in the package, its
        // checks logged as its line is made.
        const auto porProcesso = [&](const QString& sql, TClientDataSet& cds, bool progresso,
                                     const std::function<QString()>& linha) {
            Abrir_Consulta(sql, cds, valores);
            if (progresso)
                Atualizar_Progresso(tela.progParcial, -99, cds.RecordCount(), false);
            for (cds.First(); !cds.Eof(); cds.Next()) {
                if (!Localizar_Controle(campo(cds, "NUMLIC"), HOMOLIC_::kPacote))
                    continue;
                Gravar_Linha(linha(), true);
                ++Contador;
                if (progresso)
                    Atualizar_Progresso(tela.progParcial, -99, -99, true);
            }
        };
        porProcesso(HOMOLIC_::Selecao20(), CdsAux1, true, [&] {
            const TResponsavelEdital r = responsavel(CdsAux1);
            RegistrosEdital::Verificar_Registro_20(*this, CdsAux1);
            Verificar_Tipo_Documento(*this, CdsAux1);
            return Cabecalho("TF", "20", Tipo_Cadastro_Edital(), r, CdsAux1) + Fornecedor_Item(CdsAux1)
                   + Formata_Campo(QStringLiteral("VL"), 6, Valor(CdsAux1, "PERCF", 2));
        });
        porProcesso(HOMOLIC_::Selecao40(), CdsAux4, true, [&] {
            const TResponsavelEdital r = responsavel(CdsAux4);
            Verificar_Tipo_Documento(*this, CdsAux4);
            return Cabecalho("ST", "40", Tipo_Cadastro_Edital(), r, CdsAux4) + Fornecedor_Item(CdsAux4)
                   + Formata_Campo(QStringLiteral("ST"), 1, campo(CdsAux4, "INDIDESONERAFOLHA"))
                   + Formata_Campo(QStringLiteral("VL"), 14, Valor(CdsAux4, "VATOF", 2));
        });
        // A price registration adjudicates nothing.
        porProcesso(HOMOLIC_::Selecao50(), CdsAux3, true, [&] {
            const TResponsavelEdital r = responsavel(CdsAux3);
            const bool registroPreco = campo(CdsAux3, "NATUREZAPROCEDIMENTO").trimmed() == QLatin1String("2");
            return Cabecalho("TF", "50", Tipo_Cadastro_Edital(), r, CdsAux3)
                   + Formata_Campo(QStringLiteral("DS"), 8, CamposCds::data(CdsAux3, "DTHOMOLOGACAO"))
                   + Formata_Campo(QStringLiteral("DS"), 8,
                                   registroPreco ? QString() : CamposCds::data(CdsAux3, "DTADJUDICACAO"));
        });
        porProcesso(HOMOLIC_::Selecao60(), CdsAux6, false, [&] {
            const TResponsavelEdital r = HOMOLIC_::Responsavel_60(*this, CdsAux6);
            return Cabecalho("TF", "60", Tipo_Cadastro_Edital(), r, CdsAux6)
                   + Formata_Campo(QStringLiteral("ST"), 10, campo(CdsAux6, "COD_RESPFASE"))
                   + Formata_Campo(QStringLiteral("TF"), 2, campo(CdsAux6, "TIPORESP"))
                   + Formata_Campo(QStringLiteral("ST"), 11, Somente_Numeros(campo(CdsAux6, "NROCPFRESP")));
        });
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
        CdsAux1.Close();
        CdsAux3.Close();
        CdsAux4.Close();
        CdsAux6.Close();
        QControleEdital.Close();
    }
    Fechar_Arquivo();
}
