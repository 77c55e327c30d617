/*
 * Turns the current row of a selection into the values of an item record and logs the supplier and
 * process fields left blank. Valores_Item fills what comes from the row and from the responsible
 * body; the caller adds prices, dates and the rest with Valor or its own reading before its table
 * formats the record. The checks only log, so they neither stop a record nor change its values.
 * Everything reads the row where `cds` stands, and nothing here moves it.
 */
#include "generators/common/arquivos/ItensLicitacao.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

namespace ItensLicitacao {

using CamposCds::campo;

// An empty court code is no code, in every year that sends one: an empty
// item code is a rejected record, and the item must be the product the ITEM
// file declares under its own code.
const char* const kCodItem = "COALESCE(NULLIF(TRIM(CE.CADPROTCE), ''), CE.CADPRO)";

// A column the record's selection may leave out.
QString Opcional(TClientDataSet& cds, const char* nome)
{
    // A column missing from the selection gives empty text, so one reader serves selections of
    // different shapes.
    const TField* f = cds.FindField(QLatin1StringView(nome));
    return f ? f->AsString() : QString();
}

TValoresItem Valores_Item(const char* registro, const QString& tipoCadastro,
                          const TModuloGerador::TResponsavelEdital& r, TClientDataSet& cds)
{
    // Members not named here stay empty until the caller fills them. The process columns are read
    // with `campo`, as each selection must have them, the others with Opcional. Document and item
    // code are reduced to digits: "12.345-6" becomes "123456".
    return {.registro = QLatin1String(registro),
            .tipoCadastro = tipoCadastro,
            .orgao = r.orgao,
            .unidade = r.unidade,
            .unidadeConsorcio = r.unidadeConsorcio,
            .exercicio = campo(cds, "EXERCICIOLICITACAO"),
            .processo = campo(cds, "NROPROCESSOLICITATORIO"),
            .tipoDocumento = Opcional(cds, "TIPODOCUMENTO"),
            .documento = Somente_Numeros(Opcional(cds, "NRODOCUMENTO")),
            .nomeEstrangeiro = Opcional(cds, "NOMEESTRANGEIRO"),
            .lote = Opcional(cds, "NROLOTE"),
            .codItem = Somente_Numeros(Opcional(cds, "CODITEM")),
            .lotePorLote = Opcional(cds, "NROLOTEPORLOTE")};
}

void Verificar_Tipo_Documento(TModuloGerador& dm, TClientDataSet& cds)
{
    const QString codif = campo(cds, "CODIF");
    // A row without a supplier code is passed over, since it has no supplier whose type could be
    // missing.
    if (!Texto_Em_Branco(codif) && Texto_Em_Branco(campo(cds, "TIPODOCUMENTO")))
        dm.Gravar_Log({QStringLiteral("TIPO DE DOCUMENTO"),
                       QStringLiteral("NÃO INFORMADO. Fornecedor CÓDIGO: ") + codif,
                       QStringLiteral("INFORMAR EM COMPRAS >> CADASTROS >> FORNECEDORES >> CADASTRO DE FORNECEDORES"),
                       false});
}

void Verificar_Registro_20(TModuloGerador& dm, TClientDataSet& cds)
{
    // Each blank field logs its own line, so one row can give up to four.
    const auto falta = [&](const QString& valor, const char* rotulo) {
        if (Texto_Em_Branco(valor))
            dm.Gravar_Log({QString::fromUtf8(rotulo), QStringLiteral("NÃO INFORMADO."), QString(), false});
    };
    falta(campo(cds, "EXERCICIOLICITACAO"), "(20) EXERCÍCIO EM QUE FOI INSTAURADO O PROCEDIMENTO DE LICITAÇÃO");
    falta(campo(cds, "NROPROCESSOLICITATORIO"), "(20) NÚMERO DO PROCESSO LICITATÓRIO");
    falta(campo(cds, "TIPODOCUMENTO"), "(20) TIPO DO DOCUMENTO");
    // Tested after the reduction to digits, the form in which Valores_Item sends it: a document of
    // letters alone counts as missing.
    falta(Somente_Numeros(campo(cds, "NRODOCUMENTO")), "(20) NÚMERO DO DOCUMENTO");
}

QString Valor(TClientDataSet& cds, const char* nome, int casas)
{
    // Currency keeps four decimals, so `casas` above 4 adds no precision.
    return Formata_Valor(cds.FieldByName(QString::fromLatin1(nome)).AsCurrency().toDouble(), casas);
}

} // namespace ItensLicitacao
