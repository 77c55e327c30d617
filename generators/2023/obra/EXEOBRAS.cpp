// 5.04 EXEOBRAS: the works contracts of the entity signed in the month,
// record 10 for those of a bidding process, record 20 for those of a
// dispensation or a non-competition.
// Unlike 2024: the process is the works' own (its NUMLIC) and its modality
// the process's text; a bidding contract's origin is 4 for an adhesion to a
// price registration, else 2; the batch is characters 5 to 8 of the works'
// lot, else of the process's first item's; the kind of process comes from
// the modality text and the public call, and is checked; a dispensation goes
// in record 20 only, a works dispensation in neither.
#include "generators/2023/TdmGera2023.h"

#include "core/Funcoes.h"
#include "generators/common/arquivos/OBRA/EXEOBRAS/ExecucaoObras.h"
#include "generators/common/modulo/CamposCds.h"

#include <QDate>

namespace EXEOBRAS_2023_ {

using CamposCds::campo;

// The month's works contracts of the entity (:EMPRESA, :INI, :FIM) for
// record `registro`, each once.
QString Sql(int registro)
{
    const bool r10 = registro == 10;
    return QStringLiteral("SELECT DISTINCT "
                          // An empty unit court code is no code: the units' file registers that
                          // unit under its body, "0" and unit, and so every file names it.
                          "COALESCE(NULLIF(TRIM(TU.CODTCE), ''), TU.ORGAO || '0' || TU.UNIDADE, A.CODLO_GESTOR) AS "
                          "COD_UNIDADE, "
                          "A.CODIGO AS CONTRATO_KWIM, ")
           + TModuloGerador::SQL_Numero_Contrato(QStringLiteral("A"))
           + QStringLiteral(" AS NRO_CONTRATO, CAST(A.ANO AS VARCHAR(4)) AS EXERCICIO_CONTRATO, ")
           + (r10 ? QStringLiteral("CASE WHEN CL.CARONA = 'S' AND CL.REGISTROPRECO = 'S' THEN '4' ELSE '2' END")
                  : QStringLiteral("'3'"))
           + QStringLiteral(" AS CONTDECLICITACAO, CL.PROCLIC AS NROPROCESSO_KWIM, CL.ANO AS EXERCICIOLICITACAO, "
                            "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                            "CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                            "CL.UNIDADE_TCE AS UNIDRESP, ")
           + (r10 ? QStringLiteral("SUBSTRING(COALESCE(C.LOTELIC, (SELECT FIRST 1 P.LOTELIC FROM CADPROLIC P "
                                   "WHERE P.NUMLIC = CL.NUMLIC ")
                        + TModuloGerador::SQL_Da_Base(QStringLiteral("P"))
                        + QStringLiteral("ORDER BY P.PK_CADPROLIC)) FROM 5 FOR 4) AS NROLOTE")
                  : QStringLiteral("CAST(") + TdmGera2023::SQL_Tipo_Processo_Licitacao()
                        + QStringLiteral(" AS VARCHAR(1)) AS TIPOPROCESSO"))
           + QStringLiteral(", C.NUMERO AS NUMOBRA_KWIM, "
                            "COALESCE(NULLIF(TRIM(C.NUMEROTCE), ''), C.NUMERO || C.ANO) AS COD_OBRA, "
                            "COALESCE(SUBSTRING(A.OBJETO_COMPLETO FROM 1 FOR 500), A.OBJETO, A.OBJETI) "
                            "AS OBJETO_CONTRATO, C.PUB_LINK AS LINK_OBRA "
                            "FROM CONTRATOS_OBRA CO "
                            "LEFT JOIN CONTRATOS A ON A.CODIGO = CO.CONTRATO ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("A"))
           + QStringLiteral("LEFT JOIN CADOBRA C ON C.SEQUENCIAL = CO.CODOBRA ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("C"))
           + QStringLiteral("LEFT JOIN TABUNIDADE TU ON TU.CODLO = A.CODLO_GESTOR ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("TU"))
           + QStringLiteral("LEFT JOIN CADLIC CL ON CL.NUMLIC = C.NUMLIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CL"))
           + QStringLiteral("WHERE A.TIPOCO = '01' AND A.EMPRESA = :EMPRESA AND A.DTASSI BETWEEN :INI AND :FIM AND ")
           + (r10 ? TdmGera2023::SQL_Modalidades_Licitacao()
                  : QStringLiteral("CL.LICIT IN ('INEXIGIBILIDADE', 'DISPENSA', 'OBRA DISPENSA') "
                                   "AND NOT (CL.LICIT LIKE '%DISPENSA%' "
                                   "AND TRIM(COALESCE(CL.EXECUCAO_OBRA, '2')) = '1') "))
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CO")) + QStringLiteral(" ORDER BY CONTRATO_KWIM, NUMOBRA_KWIM");
}

// Record `registro` of the current row: record 10 has the batch where record
// 20 has the kind of process.
QString Linha(TModuloGerador& dm, TClientDataSet& cds, int registro)
{
    const auto st = [&cds](int largura, const char* coluna) {
        return Formata_Campo(QStringLiteral("ST"), largura, campo(cds, coluna));
    };
    return Formata_Campo(QStringLiteral("IN"), 2, QString::number(registro))
           + Formata_Campo(QStringLiteral("ST"), 3, Completa_Zeros(dm.CodigoSicom, 3)) + st(8, "COD_UNIDADE")
           + st(14, "NRO_CONTRATO") + st(4, "EXERCICIO_CONTRATO") + st(1, "CONTDECLICITACAO")
           + st(4, "EXERCICIOLICITACAO") + st(16, "NROPROCESSOLICITATORIO")
           + Formata_Campo(QStringLiteral("ST"), 8,
                           dm.Unidade_Resplic_Homologacao(campo(cds, "UNIDRESP"), campo(cds, "EXERCICIOHOMOLOGACAO")))
           + (registro == 10 ? Formata_Campo(QStringLiteral("ST"), 4, Copia_Direita(campo(cds, "NROLOTE"), 4))
                             : st(1, "TIPOPROCESSO"))
           + st(20, "COD_OBRA") + st(1000, "OBJETO_CONTRATO") + st(200, "LINK_OBRA");
}

} // namespace EXEOBRAS_2023_

void TdmGera2023::GeraOBRA_EXEOBRAS()
{
    using namespace EXEOBRAS_2023_;
    if (!Abrir_Arquivo())
        return;
    Verificar_Ano_Modalidade();
    Verificar_Processo_Licitatorio();
    Verificar_Codigo_Contrato();
    Contador = 0;
    {
        const TBasesAnteriores bases(*this);
        const QString formato = QStringLiteral("dd.MM.yyyy");
        const TValores valores = {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                                  {QStringLiteral("INI"), Variant(QDate::fromString(DataINI, formato))},
                                  {QStringLiteral("FIM"), Variant(QDate::fromString(DataFIM, formato))}};
        Abrir_Consulta(Sql(10), CdsAux, valores);
        Abrir_Consulta(Sql(20), CdsAux1, valores);
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        while (!CdsAux.Eof()) {
            ExecucaoObras::Verificar(*this, CdsAux, 10);
            Gravar_Linha(Linha(*this, CdsAux, 10), true);
            ++Contador;
            Proximo_Registro();
        }
        Atualizar_Progresso(tela.progParcial, -99, CdsAux1.RecordCount(), false);
        for (CdsAux1.First(); !CdsAux1.Eof(); CdsAux1.Next()) {
            ExecucaoObras::Verificar(*this, CdsAux1, 20);
            Gravar_Linha(Linha(*this, CdsAux1, 20), true);
            ++Contador;
            Atualizar_Progresso(tela.progParcial, -99, -99, true);
            Processar_Mensagens();
        }
        CdsAux1.Close();
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
    }
    Fechar_Arquivo();
}
