// ITEM of the monthly package: the products of the product register new or
// changed in the month, and those the month's files cite but inserted in a
// later month. Unlike the basic registration's file: month-driven, the unit
// by its suite code when the court has none, no unit description, and the
// send dates set here.
#include "generators/common/arquivos/AM/ITEM/ITEM.h"
#include "generators/common/arquivos/AM/EnvioNoMes.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

namespace ITEM_AM_ {

using CamposCds::campo;

// Registered in the month and not sent yet, or sent in it; the insertion and
// send dates keep their time, so the period's days are compared.
const char* const kNovo = "((E.DTAINSERE IS NOT NULL AND CAST(E.DTAINSERE AS DATE) BETWEEN :INICIO AND :FIM "
                          "AND E.ENVIADO_TCE IS NULL) "
                          "OR (E.ENVIADO_TCE IS NOT NULL AND CAST(E.ENVIADO_TCE AS DATE) BETWEEN :INICIO AND :FIM)) ";

// An empty court code is no code, in every year (a plain coalesce's too): an empty
// item code is a rejected record, and the month's other files cite the
// product by its own code.
QString Ramo(const char* tipo, const QString& condicao)
{
    return QStringLiteral("SELECT DISTINCT COALESCE(NULLIF(TRIM(E.CADPROTCE), ''), E.CADPRO) AS CODITEM, E.DISC1, "
                          "CAST(SUBSTRING(E.DISCR1 FROM 1 FOR 1000) AS VARCHAR(1000)) AS DISCR1, "
                          "COALESCE(NULLIF(TRIM(U.SIGLA_TCE), ''), E.UNID1) AS UNIDADEMEDIDA, "
                          "CAST('%1' AS CHAR(1)) AS TIPOCADASTRO "
                          "FROM CADEST E LEFT JOIN CADUNIMEDIDA U ON U.SIGLA = E.UNID1 "
                          "WHERE E.DISC1 IS NOT NULL AND ")
               .arg(QLatin1String(tipo))
           + condicao + TModuloGerador::SQL_Da_Base(QStringLiteral("E"));
}

QString Sql()
{
    return Ramo("1", QLatin1String(kNovo)) + QStringLiteral("UNION ")
           + Ramo("2", QStringLiteral("CAST(E.DTAALT AS DATE) BETWEEN :INICIO AND :FIM AND NOT ")
                           + QLatin1String(kNovo))
           + QStringLiteral("ORDER BY 1, 5");
}

} // namespace ITEM_AM_

void Escritores::GeraAM_ITEM(TModuloGerador& dm, const QStringList& citados, const TRegrasITEM& regras)
{
    if (!dm.Abrir_Arquivo())
        return;
    if (regras.verificaCodigos)
        dm.Verificar_Codigo_Produto();
    dm.Limpar_Filtros();
    const EnvioNoMes::TCadastro produtos{.tabela = "CADEST",
                                         .chave = "CADPRO",
                                         .cadastro = "DTAINSERE",
                                         .envio = "ENVIADO_TCE",
                                         .chaveNumerica = false,
                                         .envioComHora = true};
    EnvioNoMes::Trazer_Para_O_Mes(dm, citados, produtos);
    dm.Limpar_Filtros();
    TClientDataSet& CdsAux = dm.CdsAux;
    TModuloGerador::TValores valores = EnvioNoMes::Valores_Periodo(dm);
    dm.Abrir_Consulta(EnvioNoMes::Com_Envios(dm, ITEM_AM_::Sql(), QStringLiteral("E"), produtos, valores), CdsAux,
                      valores);
    if (CdsAux.IsEmpty()) {
        dm.Gravar_Arquivo_Vazio();
        dm.Fechar_Arquivo();
        return;
    }
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, CdsAux.RecordCount(), false);
    // Each line's fields one after another at its end, the line's room kept
    // from product to product: no text of its own per field, no copy per join.
    QString linha;
    linha.reserve(2 + 15 + 1000 + 50 + 1 + 100 + 6);
    while (!CdsAux.Eof()) {
        const QString codItem = ITEM_AM_::campo(CdsAux, "CODITEM");
        const QString unidade = ITEM_AM_::campo(CdsAux, "UNIDADEMEDIDA");
        const QString tipo = ITEM_AM_::campo(CdsAux, "TIPOCADASTRO");
        if (unidade.trimmed().isEmpty())
            dm.Gravar_Log({QStringLiteral("Unidade de medida do item: ") + codItem, QStringLiteral("NÃO INFORMADO."),
                           QStringLiteral("Informar em: Compras > Cadastros > Produtos"), false});
        linha.truncate(0);
        Formata_Campo(linha, u"TF", 2, QStringLiteral("10"));
        Formata_Campo(linha, u"ST", 15, Somente_Numeros(codItem));
        Formata_Campo(linha, u"ST", 1000,
                      ITEM_AM_::campo(CdsAux, "DISC1") + QStringLiteral(" - ") + ITEM_AM_::campo(CdsAux, "DISCR1"));
        Formata_Campo(linha, u"ST", 50, unidade);
        Formata_Campo(linha, u"TF", 1, tipo);
        Formata_Campo(linha, u"ST", 100, tipo == QLatin1String("2") ? QStringLiteral("ATUALIZAÇÃO") : QString());
        dm.Gravar_Linha(linha, true);
        dm.Proximo_Registro();
    }
    dm.Fechar_Arquivo();
}

std::vector<TRegraLida> Escritores::Regras_ITEM(const TRegrasITEM& regras)
{
    const QString p = QStringLiteral("arquivos/AM/ITEM/ITEM.h TRegrasITEM");
    return {Regra_Valor(p, "verificaCodigos", regras.verificaCodigos)};
}
