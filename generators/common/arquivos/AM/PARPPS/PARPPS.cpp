// 5.29 PARPPS: in December, the pension fund's actuarial projection of the
// budget-guidelines law: past exercises (record 10), then projected ones
// (record 20).
// Records: registro10 (a past exercise), registro20 (a projected one, in
// the year's fields).
#include "generators/common/arquivos/AM/PARPPS/PARPPS.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <functional>

namespace PARPPS_ {

using CamposCds::campo;

using CamposCds::valor;

// The plan and exercise of the current row of CdsAux, which both records
// open with, their checks logged first.
QString planoExercicio(TModuloGerador& dm, const QString& tipo)
{
    const QString plano = campo(dm.CdsAux, "TIPOPLANO");
    const QString exercicio = campo(dm.CdsAux, "EXER");
    // A blank plan or exercise is only logged: the function goes on and returns the opening fields
    // with the blank in them, so the line is still written.
    if (plano.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(") + tipo + QStringLiteral(") TIPO DO PLANO"), QStringLiteral("NÃO INFORMADO."),
                       QString(), false});
    if (exercicio.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(") + tipo + QStringLiteral(") EXERCÍCIO"), QStringLiteral("NÃO INFORMADO."),
                       QString(), false});
    return Formata_Campo(QStringLiteral("TF"), 2, tipo) + Formata_Campo(QStringLiteral("ST"), 2, dm.CodigoSicom)
           + Formata_Campo(QStringLiteral("ST"), 1, plano) + Formata_Campo(QStringLiteral("ST"), 4, exercicio);
}

// A past exercise carries its revenue.
void registro10(TModuloGerador& dm)
{
    // RPPRE goes out only here; record 20 reads just REPRE and DEPRE from the same query.
    dm.Gravar_Linha(planoExercicio(dm, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux, "RPPRE"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux, "REPRE"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux, "DEPRE")),
                    true);
}

// A projected one: its checks, then the year's fields.
void registro20(TModuloGerador& dm, const TTabelaCampos<Escritores::TValoresPARPPS>& campos)
{
    // The returned text is dropped on purpose: the call is made for its log entries, while the
    // line itself, opening fields included, comes from the table in the next statement.
    planoExercicio(dm, QStringLiteral("20"));
    dm.Gravar_Linha(Formata_Registro(campos, Escritores::TValoresPARPPS{dm}), true);
}

} // namespace PARPPS_

namespace Escritores::CamposPARPPS {
// These readers hold no values of their own. They look at the row CdsAux stands on when the line
// is formatted, so the dataset must not move before Formata_Registro has returned.
QString orgao(const TValoresPARPPS& v) { return v.dm.CodigoSicom; }
QString plano(const TValoresPARPPS& v) { return PARPPS_::campo(v.dm.CdsAux, "TIPOPLANO"); }
QString exercicio(const TValoresPARPPS& v) { return PARPPS_::campo(v.dm.CdsAux, "EXER"); }
QString receita(const TValoresPARPPS& v) { return PARPPS_::valor(v.dm.CdsAux, "REPRE"); }
QString despesa(const TValoresPARPPS& v) { return PARPPS_::valor(v.dm.CdsAux, "DEPRE"); }
} // namespace Escritores::CamposPARPPS

const TTabelaCampos<Escritores::TValoresPARPPS>& Escritores::Registro20_PARPPS_Com_Saldo_Vazio()
{
    using namespace CamposPARPPS;
    static const TTabelaCampos<TValoresPARPPS> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'2', u'0'>},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = orgao},
        {.nome = "tipoPlano", .tipo = u"ST", .tamanho = 1, .valor = plano},
        {.nome = "exercicio", .tipo = u"ST", .tamanho = 4, .valor = exercicio},
        {.nome = "naoPreenchido", .tipo = u"ST", .tamanho = 8},
        {.nome = "receita", .tipo = u"VL", .tamanho = 14, .valor = receita},
        {.nome = "despesa", .tipo = u"VL", .tamanho = 14, .valor = despesa},
    };
    return t;
}

std::vector<TTabelaRegistro> Escritores::Tabelas_AM_PARPPS(const TTabelaCampos<TValoresPARPPS>& registro20)
{
    // Only record 20 has a table to describe; record 10 is put together field by field in
    // registro10.
    return {Descrever(QStringLiteral("PARPPS"), QStringLiteral("20"), registro20)};
}

void Escritores::GeraAM_PARPPS(TModuloGerador& dm)
{
    GeraAM_PARPPS_Campos(dm, Registro20_PARPPS_Com_Saldo_Vazio());
}

void Escritores::GeraAM_PARPPS_Campos(TModuloGerador& dm, const TTabelaCampos<TValoresPARPPS>& registro20)
{
    if (!dm.Abrir_Arquivo())
        return;
    // The count runs across both passes and decides at the end whether the empty-file line is
    // written. It stays at zero when the body is not of type 05, when the month is not December,
    // or when neither query gives a row, and all three cases end in the same empty file.
    dm.Contador = 0;
    if (dm.tipoOrgao == QLatin1String("05") && dm.mesAtu == QLatin1String("12")) {
        // The projection of the run's entity and client base only.
        const auto consulta = [&dm](const char* exercicios) {
            // The CASE has no ELSE, so a type other than P or F yields a null plan and the row
            // still comes through.
            return QStringLiteral("SELECT CASE p.tipo WHEN 'P' THEN '1' WHEN 'F' THEN '2' END AS tipoplano, "
                                  "p.exer, p.rppre, p.repre, p.depre FROM ldo_projecao p WHERE ")
                   + QString::fromLatin1(exercicios) + QStringLiteral(" AND p.empresa = :EMPRESA")
                   + dm.SQL_Da_Base(QStringLiteral("p"));
        };
        const TModuloGerador::TValores entidade{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}};
        // Both passes load CdsAux, so the second query replaces the first result; the past
        // exercises must be fully written before the projected ones are opened. The callback
        // writes the current row and leaves moving on to the loop.
        const auto porExercicios = [&](const char* exercicios, const std::function<void()>& registro) {
            dm.Abrir_Consulta(consulta(exercicios), dm.CdsAux, entidade);
            dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
            while (!dm.CdsAux.Eof()) {
                registro();
                ++dm.Contador;
                dm.Proximo_Registro();
            }
        };
        // The two conditions split the rows without overlap: with p.ano at 2024, exercise 2023
        // goes to record 10, while 2024 and 2025 go to record 20. A row with a null exercise or
        // year meets neither condition and is not written.
        porExercicios("p.exer < p.ano", [&dm] { PARPPS_::registro10(dm); });
        porExercicios("p.exer >= p.ano", [&] { PARPPS_::registro20(dm, registro20); });
    }
    if (dm.Contador <= 0)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
