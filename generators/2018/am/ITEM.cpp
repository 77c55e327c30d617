// 4.10 ITEM: the products of the product register new, changed or sent in
// the month (10), after the products the month's files cited were marked
// sent on the month's first day.
// Unlike 2019: the unit as the register holds it, without the court's code
// of the unit; every cited product never sent is marked, whenever it was
// registered (2019: only those registered after the month).
#include "generators/2018/Registros2018.h"
#include "generators/2018/TdmGera2018.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/arquivos/AM/EnvioNoMes.h"
#include "generators/common/modulo/CamposCds.h"

namespace ITEM_2018_ {

using CamposCds::campo;

// Registered in the month and not sent yet, or sent in it; the insertion and
// send dates keep their time, so the period's days are compared.
const char* const kNovo = "((E.DTAINSERE IS NOT NULL AND CAST(E.DTAINSERE AS DATE) BETWEEN :INICIO AND :FIM "
                          "AND E.ENVIADO_TCE IS NULL) "
                          "OR (E.ENVIADO_TCE IS NOT NULL AND CAST(E.ENVIADO_TCE AS DATE) BETWEEN :INICIO AND :FIM)) ";

// An empty court code is no code: the product goes by its own (an empty
// item code is a rejected record), as the month's other files cite it.
QString Ramo(const char* tipo, const QString& condicao)
{
    return QStringLiteral("SELECT DISTINCT COALESCE(NULLIF(TRIM(E.CADPROTCE), ''), E.CADPRO) AS CODITEM, E.DISC1, "
                          "CAST(SUBSTRING(E.DISCR1 FROM 1 FOR 1000) AS VARCHAR(1000)) AS DISCR1, "
                          "E.UNID1 AS UNIDADEMEDIDA, CAST('%1' AS CHAR(1)) AS TIPOCADASTRO "
                          "FROM CADEST E WHERE E.DISC1 IS NOT NULL AND ")
               .arg(QLatin1String(tipo))
           + condicao + TModuloGerador::SQL_Da_Base(QStringLiteral("E"));
}

// A product changed in the month that is not new in it is sent again as an
// update.
QString Sql()
{
    return Ramo("1", QLatin1String(kNovo)) + QStringLiteral("UNION ")
           + Ramo("2", QStringLiteral("CAST(E.DTAALT AS DATE) BETWEEN :INICIO AND :FIM AND NOT ")
                           + QLatin1String(kNovo))
           + QStringLiteral("ORDER BY 1, 5");
}

void Registro10(TModuloGerador& dm, TClientDataSet& cds)
{
    const QString codItem = campo(cds, "CODITEM");
    const QString unidade = campo(cds, "UNIDADEMEDIDA");
    const QString tipo = campo(cds, "TIPOCADASTRO");
    if (unidade.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("Unidade de medida do item: ") + codItem, QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("Informar em: Compras > Cadastros > Produtos"), false});
    // The fields one after another at the end of the line, which has their
    // room from the start: no text of its own per field, no copy per join.
    QString linha;
    linha.reserve(2 + 15 + 1000 + 50 + 1 + 100 + 6);
    Formata_Campo(linha, u"TF", 2, QStringLiteral("10"));
    Formata_Campo(linha, u"ST", 15, Somente_Numeros(codItem));
    Formata_Campo(linha, u"ST", 1000, campo(cds, "DISC1") + QStringLiteral(" - ") + campo(cds, "DISCR1"));
    Formata_Campo(linha, u"ST", 50, unidade);
    Formata_Campo(linha, u"TF", 1, tipo);
    Formata_Campo(linha, u"ST", 100, tipo == QLatin1String("2") ? QStringLiteral("ATUALIZAÇÃO") : QString());
    dm.Gravar_Linha(linha, true);
}

void GeraAM_ITEM(TModuloGerador& modulo)
{
    auto& dm = dynamic_cast<TdmGera2018&>(modulo);
    if (!dm.Abrir_Arquivo())
        return;
    dm.Limpar_Filtros();
    // Each cited product never sent gets the month's first day as its send
    // date; a run of the log alone writes nothing to the register and reads
    // them so in memory.
    const EnvioNoMes::TCadastro produtos{.tabela = "CADEST",
                                         .chave = "CADPRO",
                                         .cadastro = "DTAINSERE",
                                         .envio = "ENVIADO_TCE",
                                         .chaveNumerica = false,
                                         .envioComHora = true};
    EnvioNoMes::Marcar_Nunca_Enviados(dm, dm.listaItensRemessa, produtos);
    dm.Limpar_Filtros();
    TClientDataSet& cds = dm.CdsAux;
    TModuloGerador::TValores valores = EnvioNoMes::Valores_Periodo(dm);
    dm.Abrir_Consulta(EnvioNoMes::Com_Envios(dm, Sql(), QStringLiteral("E"), produtos, valores), cds, valores);
    if (cds.IsEmpty()) {
        dm.Gravar_Arquivo_Vazio();
        dm.Fechar_Arquivo();
        return;
    }
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (; !cds.Eof(); dm.Proximo_Registro())
        Registro10(dm, cds);
    dm.Fechar_Arquivo();
}

} // namespace ITEM_2018_
