// 5.04 EXEOBRAS: the contracts of the entity's works dated in the month,
// record 10 for those of a bidding process, record 20 for those of a
// dispensation or a non-competition; all records 10 first.
// Unlike 2023: the month is the works' date (not the contract's signature),
// the batch is the last four characters of each of the process's items'
// lots (one record 10 per lot), no check of the registrations runs before
// the file, the works code is the works' own.
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"

#include "core/Funcoes.h"
#include "generators/common/arquivos/OBRA/EXEOBRAS/ExecucaoObras.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloEdital.h"
#include "generators/common/motor/TCampo.h"

#include <QDate>

namespace EXEOBRAS_2022_ {

using CamposCds::campo;

// The current row of CdsAux (record 10) or CdsAux1 (record 20).
struct TLinha {
    TModuloGerador& dm;
    TClientDataSet& cds;
    int registro;
};

QString coluna(const TLinha& v, const char* nome) { return campo(v.cds, nome); }
QString tipo(const TLinha& v) { return QString::number(v.registro); }
QString orgao(const TLinha& v) { return Completa_Zeros(v.dm.CodigoSicom, 3); }
QString unidade(const TLinha& v) { return coluna(v, "COD_UNIDADE"); }
QString contrato(const TLinha& v) { return coluna(v, "NRO_CONTRATO"); }
QString exercicioContrato(const TLinha& v) { return coluna(v, "EXERCICIO_CONTRATO"); }
QString contDecLicitacao(const TLinha& v) { return coluna(v, "CONTDECLICITACAO"); }
QString exercicio(const TLinha& v) { return coluna(v, "EXERCICIOLICITACAO"); }
QString processo(const TLinha& v) { return coluna(v, "NROPROCESSOLICITATORIO"); }
// The process's own unit; without one, by the homologation's exercise.
QString unidResp(const TLinha& v)
{
    return v.dm.Unidade_Resplic_Homologacao(coluna(v, "UNIDRESP"), coluna(v, "EXERCICIOHOMOLOGACAO"));
}
QString lote(const TLinha& v) { return Copia_Direita(coluna(v, "NROLOTE"), 4); }
QString tipoProcesso(const TLinha& v) { return coluna(v, "TIPOPROCESSO"); }
QString obra(const TLinha& v) { return coluna(v, "COD_OBRA"); }
QString objeto(const TLinha& v) { return coluna(v, "OBJETO_CONTRATO"); }
QString link(const TLinha& v) { return coluna(v, "LINK_OBRA"); }

// Records 10 and 20 differ in field 10 only: the batch, the kind of process.
TTabelaCampos<TLinha> Tabela(int registro)
{
    const bool r10 = registro == 10;
    return {
        {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = tipo},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 3, .valor = orgao},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = unidade},
        {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = contrato},
        {.nome = "exercicioContrato", .tipo = u"ST", .tamanho = 4, .valor = exercicioContrato},
        {.nome = "contDecLicitacao", .tipo = u"ST", .tamanho = 1, .valor = contDecLicitacao},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = exercicio},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = processo},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = unidResp},
        r10 ? TCampo<TLinha>{.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = lote}
            : TCampo<TLinha>{.nome = "tipoProcesso", .tipo = u"ST", .tamanho = 1, .valor = tipoProcesso},
        {.nome = "codObra", .tipo = u"ST", .tamanho = 20, .valor = obra},
        {.nome = "objeto", .tipo = u"ST", .tamanho = 1000, .valor = objeto},
        {.nome = "linkObra", .tipo = u"ST", .tamanho = 200, .valor = link},
    };
}

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const TTabelaCampos<TLinha>& Tabela10()
{
    static const TTabelaCampos<TLinha> t = Tabela(10);
    return t;
}

const TTabelaCampos<TLinha>& Tabela20()
{
    static const TTabelaCampos<TLinha> t = Tabela(20);
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    const QString exeobras = QStringLiteral("EXEOBRAS");
    return {::Descrever(exeobras, QStringLiteral("10"), Tabela10()),
            ::Descrever(exeobras, QStringLiteral("20"), Tabela20())};
}

// The kind of process of a dispensation or a non-competition, by its
// modality's text and its public call, else 0.
QString SQL_Tipo_Processo()
{
    return QStringLiteral("CASE WHEN COALESCE(CL.CHAMADAPUB, 'N') <> 'S' THEN "
                          "CASE WHEN CL.LICIT LIKE '%INEXIGIBILIDADE%' THEN 2 WHEN CL.LICIT LIKE '%DISPENSA%' THEN 1 "
                          "ELSE 0 END "
                          "ELSE CASE WHEN CL.LICIT LIKE '%INEXIGIBILIDADE%' THEN 3 WHEN CL.LICIT LIKE '%DISPENSA%' THEN 4 "
                          "ELSE 0 END END");
}

// The month's works contracts of the entity (:EMPRESA, :INI, :FIM) for
// record `registro`, each once; ordered so that a run is repeatable.
QString Sql(int registro)
{
    const bool r10 = registro == 10;
    return QStringLiteral("SELECT DISTINCT "
                          "COALESCE(TU.CODTCE, TU.ORGAO || '0' || TU.UNIDADE, A.CODLO_GESTOR) AS COD_UNIDADE, "
                          "A.CODIGO AS CONTRATO_KWIM, ")
           + TModuloGerador::SQL_Numero_Contrato(QStringLiteral("A"))
           + QStringLiteral(" AS NRO_CONTRATO, CAST(A.ANO AS VARCHAR(4)) AS EXERCICIO_CONTRATO, ")
           + (r10 ? QStringLiteral("CASE WHEN CL.CARONA = 'S' AND CL.REGISTROPRECO = 'S' THEN '4' ELSE '2' END")
                  : QStringLiteral("'3'"))
           + QStringLiteral(" AS CONTDECLICITACAO, CL.PROCLIC AS NROPROCESSO_KWIM, CL.ANO AS EXERCICIOLICITACAO, "
                            "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                            "CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                            "CL.UNIDADE_TCE AS UNIDRESP, ")
           + (r10 ? QStringLiteral("CPL.LOTELIC AS NROLOTE")
                  : QStringLiteral("CAST(") + SQL_Tipo_Processo()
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
           + QStringLiteral("LEFT JOIN CADPROLIC CPL ON CPL.NUMLIC = CL.NUMLIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CPL"))
           + QStringLiteral("WHERE A.TIPOCO = '01' AND A.EMPRESA = :EMPRESA AND C.DATA BETWEEN :INI AND :FIM AND ")
           + (r10 ? TModuloEdital::SQL_Modalidades_Por_Texto()
                  : QStringLiteral("CL.LICIT IN ('INEXIGIBILIDADE', 'DISPENSA', 'OBRA DISPENSA') "
                                   "AND NOT (CL.LICIT LIKE '%DISPENSA%' "
                                   "AND TRIM(COALESCE(CL.EXECUCAO_OBRA, '2')) = '1') "))
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CO"))
           + (r10 ? QStringLiteral(" ORDER BY CONTRATO_KWIM, NUMOBRA_KWIM, NROLOTE")
                  : QStringLiteral(" ORDER BY CONTRATO_KWIM, NUMOBRA_KWIM"));
}

} // namespace EXEOBRAS_2022_

void TdmGera2022::GeraOBRA_EXEOBRAS()
{
    using namespace EXEOBRAS_2022_;
    if (!Abrir_Arquivo())
        return;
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
            Gravar_Linha(Formata_Registro(Tabela10(), EXEOBRAS_2022_::TLinha{*this, CdsAux, 10}), true);
            ++Contador;
            Proximo_Registro();
        }
        Atualizar_Progresso(tela.progParcial, -99, CdsAux1.RecordCount(), false);
        for (CdsAux1.First(); !CdsAux1.Eof(); CdsAux1.Next()) {
            ExecucaoObras::Verificar(*this, CdsAux1, 20);
            Gravar_Linha(Formata_Registro(Tabela20(), EXEOBRAS_2022_::TLinha{*this, CdsAux1, 20}), true);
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
