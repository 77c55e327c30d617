#include "annexes/engine/TModuloAnexos.h"

#include "annexes/engine/ConsultaPeriodo.h"
#include "core/FuncoesMensagens.h"
#include "core/ImprimeRelatorio.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/report/TReport.h"

namespace TModuloAnexos_ {

// Whatever happens in an annex's computation, its tables end unfiltered on
// their first line and the result set is closed.
struct TArrumacao {
    TQuadrosAnexo& quadros;
    TFDQuery& aux;
    QString anexo;
    ~TArrumacao()
    {
        try {
            quadros.limpa(anexo);
            aux.Close();
        } catch (...) {
        }
    }
};

} // namespace TModuloAnexos_

TModuloAnexos::TModuloAnexos(std::vector<TLeiauteQuadro> leiautes) : m_quadros(std::move(leiautes))
{
    registra(cdsAUX, QStringLiteral("cdsAUX"));
}

TModuloAnexos::~TModuloAnexos() = default;

int TModuloAnexos::exercicio() const
{
    if (!DM || !DM->CadCli)
        throw Exception(QStringLiteral("O exercício da base de dados não está disponível."));
    return int(Variant(DM->CadCli->Exercicio().trimmed()).toInt64());
}

bool TModuloAnexos::fimDeExercicio() const
{
    return dataFim == QDate(exercicio(), 12, 31);
}

void TModuloAnexos::validaEntradas(const QString&) {}

void TModuloAnexos::gravaLinhasAnexoVI()
{
    const struct {
        int ordem;
        int grupo;
        const char* descricao; // UTF-8
    } linhas[] = {{1, 1, "10 - Saúde"}, {2, 0, "Total"}};
    const Decimal zero;
    const QString z = QStringLiteral("0");
    for (const auto& l : linhas)
        quadros().gravaLinha(QStringLiteral("VI"), QStringLiteral("I"),
                             {l.ordem, QStringLiteral("10"), z, l.grupo, z, QString::fromUtf8(l.descricao), zero, zero,
                              zero, zero, QString()});
}

void TModuloAnexos::definePassos(const QString& anexo, std::function<void()> linhas, std::function<void()> calculo)
{
    for (TPassosAnexo& p : m_passos)
        if (p.codigo == anexo) {
            p.linhas = std::move(linhas);
            p.calculo = std::move(calculo);
            return;
        }
    m_passos.push_back({anexo, std::move(linhas), std::move(calculo)});
}

void TModuloAnexos::montaLinhas(const QString& anexo)
{
    for (const TPassosAnexo& p : m_passos)
        if (anexo.toUpper() == p.codigo && p.linhas)
            p.linhas();
}

void TModuloAnexos::calculaAnexo(const QString& anexo)
{
    for (const TPassosAnexo& p : m_passos)
        if (anexo.toUpper() == p.codigo && p.calculo)
            p.calculo();
}

void TModuloAnexos::imprimir(const QString& anexo, bool imprime)
{
    try {
        validaEntradas(anexo.toUpper());
        m_quadros.setExercicio(exercicio());
        carregaCodigosReceita();
        m_quadros.criaDataSets(anexo);
        montaLinhas(anexo.toUpper());
        calculaValores(anexo);
        visibilidadeQuadros();
        if (imprime) {
            TReport* r = relatorio(anexo);
            if (!r)
                throw Exception(QStringLiteral("O anexo \"%1\" não existe.").arg(anexo));
            imprimeRelatorio(r);
        }
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        Mensagem_OK(QStringLiteral("O seguinte erro ocorreu ao imprimir o anexo: ") + Quebra_Linha() + e.Message(),
                    mtWarning);
    } catch (const std::exception& e) {
        Mensagem_OK(QStringLiteral("O seguinte erro ocorreu ao imprimir o anexo: ") + Quebra_Linha()
                        + QString::fromUtf8(e.what()),
                    mtWarning);
    }
}

void TModuloAnexos::calculaValores(const QString& anexo)
{
    const QString a = anexo.toUpper();
    TModuloAnexos_::TArrumacao arrumacao{m_quadros, cdsAUX, a};
    calculaAnexo(a);
}

void TModuloAnexos::imprimeRelatorio(TReport* relatorio)
{
    if (!relatorio)
        return;
    for (const auto& [anexo, quadro] : ordenadosNaImpressao()) {
        TClientDataSet* t = m_quadros.tabela(anexo, quadro);
        if (t && t->Active() && t->FindField(QStringLiteral("ORDENACAO")))
            t->setIndexFieldNames(QStringLiteral("ORDENACAO"));
    }
    Imprime_Relatorio(*relatorio, QString(), false);
}

void TModuloAnexos::abre(TFDQuery& q, const QString& sql, const std::vector<std::pair<QString, Variant>>& extras)
{
    abreConsultaPeriodo(q, Conexao(), sql, dataIni, dataFim, extras);
}

Decimal TModuloAnexos::valorUnico(const QString& sql, const std::vector<std::pair<QString, Variant>>& extras)
{
    TFDQuery q;
    abre(q, sql, extras);
    q.First();
    if (q.IsEmpty() || q.Fields().Count() == 0 || q.Fields()[0].IsNull())
        return {};
    return q.Fields()[0].AsDecimal().rescaled(2, RoundingMode::HalfAwayFromZero);
}
