// 4.04 EXEOBRAS: the contracts of the entity's works dated in the month,
// one record 10 per contract and works.
// Unlike 2021: one record for every contract, whatever its process (no
// record 20 of the waivers), without the process's exercise, number,
// responsible unit and batch; only the managing unit and the link checked.
#include "generators/2020/Registros2020.h"
#include "generators/2020/TdmGera2020.h"

#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

#include <QDate>

namespace EXEOBRAS_2020_ {

// CdsAux's current contract and works.
struct TLinha {
    TModuloGerador& dm;
    TClientDataSet& cds;
};

namespace Campos10 {
QString coluna(const TLinha& v, const char* nome) { return CamposCds::campo(v.cds, nome); }
QString tipo(const TLinha&) { return QStringLiteral("10"); }
QString orgao(const TLinha& v) { return Completa_Zeros(v.dm.CodigoSicom, 3); }
QString unidade(const TLinha& v) { return coluna(v, "COD_UNIDADE"); }
QString contrato(const TLinha& v) { return coluna(v, "NRO_CONTRATO"); }
QString exercicioContrato(const TLinha& v) { return coluna(v, "EXERCICIO_CONTRATO"); }
QString obra(const TLinha& v) { return coluna(v, "COD_OBRA"); }
QString objeto(const TLinha& v) { return coluna(v, "OBJETO_CONTRATO"); }
QString link(const TLinha& v) { return coluna(v, "LINK_OBRA"); }
} // namespace Campos10

const TTabelaCampos<TLinha>& Registro10()
{
    static const TTabelaCampos<TLinha> t = {
        {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = Campos10::tipo},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 3, .valor = Campos10::orgao},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Campos10::unidade},
        {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = Campos10::contrato},
        {.nome = "exercicioContrato", .tipo = u"ST", .tamanho = 4, .valor = Campos10::exercicioContrato},
        {.nome = "codObra", .tipo = u"ST", .tamanho = 20, .valor = Campos10::obra},
        {.nome = "objeto", .tipo = u"ST", .tamanho = 1000, .valor = Campos10::objeto},
        {.nome = "linkObra", .tipo = u"ST", .tamanho = 200, .valor = Campos10::link},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("EXEOBRAS"), QStringLiteral("10"), Registro10())};
}

// The entity's works contracts (:EMPRESA) of works dated in the month
// (:INI, :FIM), each contract and works once; in a repeatable order.
QString Sql()
{
    return QStringLiteral("SELECT DISTINCT "
                          // An empty unit court code is no code: the units' file registers that
                          // unit under its body, "0" and unit, and so every file names it.
                          "COALESCE(NULLIF(TRIM(TU.CODTCE), ''), TU.ORGAO || '0' || TU.UNIDADE, A.CODLO_GESTOR) AS "
                          "COD_UNIDADE, "
                          "A.CODIGO AS CONTRATO_KWIM, ")
           + TModuloGerador::SQL_Numero_Contrato(QStringLiteral("A"))
           // An empty court code of the works is no code: a works sent without one is
           // a record the court rejects, and number + year name the same works.
           + QStringLiteral(" AS NRO_CONTRATO, CAST(A.ANO AS VARCHAR(4)) AS EXERCICIO_CONTRATO, "
                            "C.NUMERO AS NUMOBRA_KWIM, "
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
           + QStringLiteral("WHERE A.TIPOCO = '01' AND A.EMPRESA = :EMPRESA AND C.DATA BETWEEN :INI AND :FIM ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CO")) + QStringLiteral(" ORDER BY CONTRATO_KWIM, NUMOBRA_KWIM");
}

void Verificar(TModuloGerador& dm, TClientDataSet& cds)
{
    using CamposCds::campo;
    if (campo(cds, "COD_UNIDADE").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(10) CÓDIGO DA UNIDADE GESTORA DO CONTRATO: ") + campo(cds, "CONTRATO_KWIM"),
                       QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CONTRATOS"), false});
    if (campo(cds, "LINK_OBRA").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(10) LINK DE PUBLICAÇÃO DOS DOCUMENTOS"),
                       QStringLiteral("NÃO INFORMADO. Número da OBRA: ") + campo(cds, "NUMOBRA_KWIM"),
                       QStringLiteral("INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> "
                                      "CADASTRO DE OBRAS"),
                       false});
}

} // namespace EXEOBRAS_2020_

void TdmGera2020::GeraOBRA_EXEOBRAS()
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    const QString formato = QStringLiteral("dd.MM.yyyy");
    Abrir_Consulta(EXEOBRAS_2020_::Sql(), CdsAux,
                   {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                    {QStringLiteral("INI"), Variant(QDate::fromString(DataINI, formato))},
                    {QStringLiteral("FIM"), Variant(QDate::fromString(DataFIM, formato))}});
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        EXEOBRAS_2020_::Verificar(*this, CdsAux);
        Gravar_Linha(Formata_Registro(EXEOBRAS_2020_::Registro10(), EXEOBRAS_2020_::TLinha{*this, CdsAux}), true);
        ++Contador;
        Proximo_Registro();
    }
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
