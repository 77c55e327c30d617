// 4.07 ARC: the month's revenue reversals per nature (record 20) and per
// funding source with the documents it must carry (record 21), after the
// corrections between natures and sources (records 10 to 12).
// Unlike 2021: record 20 has no transfer regularization, year or amendment
// (nor their check), and its sources are those of its deduction flag,
// identifier and nature; records 10, 11 and 12 are written, empty, for
// each entity of code 0 (the suite keeps no corrections), each field
// logged as missing; the agreement's captions name record 11, as REC's.
// Records: Registro10 and RegistroFonte (11 and 12: the corrections),
// Registro20; record 21 the shared Registro21_Documentos.
#include "generators/2020/Registros2020.h"
#include "generators/common/arquivos/AM/ReceitasMes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace ARC_2020_ {

using CamposCds::campo;
using namespace ReceitasMes;

// A correction of an entity of code 0: every field empty, the amount 0.
struct TCorrecao {};

const TTabelaCampos<TCorrecao>& Registro10()
{
    static const TTabelaCampos<TCorrecao> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'0'>},
        {.nome = "codCorrecao", .tipo = u"ST", .tamanho = 15},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2},
        {.nome = "deducaoReceita", .tipo = u"ST", .tamanho = 1},
        {.nome = "identDeducaoReduzida", .tipo = u"ST", .tamanho = 2},
        {.nome = "naturezaReceitaReduzida", .tipo = u"ST", .tamanho = 8},
        {.nome = "identDeducaoAcrescida", .tipo = u"ST", .tamanho = 2},
        {.nome = "naturezaReceitaAcrescida", .tipo = u"ST", .tamanho = 8},
        {.nome = "vlCorrecao", .tipo = u"VL", .tamanho = 14},
    };
    return t;
}

// Records 11 (the source reduced) and 12 (the source increased).
template <char16_t tipo>
const TTabelaCampos<TCorrecao>& RegistroFonte()
{
    static const TTabelaCampos<TCorrecao> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', tipo>},
        {.nome = "codCorrecao", .tipo = u"ST", .tamanho = 15},
        {.nome = "codFontRecursos", .tipo = u"ST", .tamanho = 3},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14},
        {.nome = "nroConvenio", .tipo = u"ST", .tamanho = 30},
        {.nome = "dataAssinatura", .tipo = u"DS", .tamanho = 8},
        {.nome = "vlCorrecaoFonte", .tipo = u"VL", .tamanho = 14},
    };
    return t;
}

const TTabelaCampos<TValores>& Registro20()
{
    static const TTabelaCampos<TValores> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'2', u'0'>},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = orgao},
        {.nome = "sequencial", .tipo = u"ST", .tamanho = 15, .valor = sequencia},
        {.nome = "deducaoReceita", .tipo = u"TF", .tamanho = 1, .valor = deducao},
        {.nome = "identDeducao", .tipo = u"ST", .tamanho = 2, .valor = identDeducao},
        {.nome = "naturezaReceita", .tipo = u"ST", .tamanho = 8, .valor = natureza},
        {.nome = "vlEstornado", .tipo = u"VL", .tamanho = 14, .valor = semSinal},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    std::vector<TTabelaRegistro> t = Descrever<TCorrecao>(
        QStringLiteral("ARC"), {{"10", &Registro10()}, {"11", &RegistroFonte<u'1'>()}, {"12", &RegistroFonte<u'2'>()}});
    for (TTabelaRegistro& r : Descrever<TValores>(QStringLiteral("ARC"), {{"20", &Registro20()}, {"21", &Registro21_Documentos()}}))
        t.push_back(std::move(r));
    return t;
}

void faltam(TModuloGerador& dm, std::initializer_list<const char*> legendas)
{
    for (const char* l : legendas)
        dm.Gravar_Log({QString::fromUtf8(l), QStringLiteral("NÃO INFORMADO."), QString(), false});
}

// The corrections, one record 10 per entity of code 0, each followed by a
// record 11 and a record 12 per such entity; outside the file's count.
void gravarCorrecoes(TModuloGerador& dm)
{
    const QString sql = QStringLiteral("SELECT empresa FROM tabempresa WHERE empresa = :EMPRESA");
    const TModuloGerador::TValores zero{{QStringLiteral("EMPRESA"), Variant(qint64(0))}};
    dm.Abrir_Consulta(sql, dm.CdsAux, zero);
    dm.Abrir_Consulta(sql, dm.CdsAux1, zero);
    dm.Abrir_Consulta(sql, dm.CdsAux2, zero);
    const TCorrecao vazia;
    for (dm.CdsAux.First(); !dm.CdsAux.Eof(); dm.CdsAux.Next()) {
        // The deduction flag is empty: the identifiers' checks of a
        // deduction's correction do not apply.
        faltam(dm, {"(10) CÓDIGO DA CORREÇÃO DA RECEITA", "(10) CÓDIGO DO ÓRGÃO",
                    "(10) TRATA-SE DE UMA CORREÇÃO DE DEDUÇÃO DE RECEITA?", "(10) NATUREZA DA RECEITA REDUZIDA",
                    "(10) ESPECIFICAÇÃO DA RECEITA REDUZIDA", "(10) NATUREZA DA RECEITA ACRESCIDA",
                    "(10) ESPECIFICAÇÃO DA RECEITA ACRESCIDA"});
        dm.Gravar_Linha(Formata_Registro(Registro10(), vazia), true);
        for (dm.CdsAux1.First(); !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
            faltam(dm, {"(11) CÓDIGO DA FONTE DE RECURSOS REDUZIDA"});
            dm.Gravar_Linha(Formata_Registro(RegistroFonte<u'1'>(), vazia), true);
        }
        for (dm.CdsAux2.First(); !dm.CdsAux2.Eof(); dm.CdsAux2.Next()) {
            faltam(dm, {"(12) CÓDIGO DA FONTE DE RECURSOS ACRESCIDA"});
            dm.Gravar_Linha(Formata_Registro(RegistroFonte<u'2'>(), vazia), true);
        }
    }
    for (TClientDataSet* cds : {&dm.CdsAux, &dm.CdsAux1, &dm.CdsAux2})
        cds->Close();
}

// A reversal's sources by deduction flag, identifier and nature.
QString chave(TClientDataSet& cds)
{
    return CamposCds::TLinhasPorChave::chave(
        {campo(cds, "DEDUCAORECEITA"), campo(cds, "IDENTDEDUCAO"), campo(cds, "NATUREZARECEITA")});
}

void GeraAM_ARC(TModuloGerador& dm)
{
    dm.Contador = 0;
    if (!dm.Abrir_Arquivo())
        return;
    gravarCorrecoes(dm);
    REC_2020_::Abrir_Receitas(dm, true, dm.CdsAux3, dm.CdsAux4);
    Gravar_Naturezas(
        dm, dm.CdsAux3, dm.CdsAux4, chave, Registro20(), Registro21_Documentos(),
        [&dm](const QString& natureza, TClientDataSet& fonte) {
            REC_2020_::Verificar_Fonte(dm, QStringLiteral("21"), natureza, fonte);
        },
        nullptr);
    dm.Fechar_Arquivo();
}

} // namespace ARC_2020_
