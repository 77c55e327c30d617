#include "registrations/TdmProcLic.h"

#include <array>

namespace TdmProcLic_Prazo_ {

// The fixed national holidays (day, month); movable ones are not counted.
struct DiaMes {
    int dia;
    int mes;
};
constexpr std::array<DiaMes, 9> Feriados = {{
    {1, 1}, {21, 4}, {1, 5}, {7, 9}, {12, 10}, {2, 11}, {15, 11}, {20, 11}, {25, 12},
}};

// Compared by day and month, never through a formatted text: the machine's
// date separator must not decide what a holiday is.
bool Feriado(const QDate& d)
{
    for (const DiaMes& f : Feriados)
        if (f.dia == d.day() && f.mes == d.month())
            return true;
    return false;
}

// A date the system takes for "no date": null or not after 30/12/1899.
bool SemData(const QDate& d) { return !d.isValid() || d <= QDate(1899, 12, 30); }

constexpr int DiasUteis = 5;
constexpr int LimiteDias = 99;

} // namespace TdmProcLic_Prazo_

QDate TdmProcLic::CalcularPrazoEntregaEstimado(const QDate& ADataPacote)
{
    using namespace TdmProcLic_Prazo_;
    if (SemData(ADataPacote))
        return {};
    int uteis = 0;
    for (int i = 1; i <= LimiteDias; ++i) {
        const QDate d = ADataPacote.addDays(i);
        if (d.dayOfWeek() == Qt::Saturday || d.dayOfWeek() == Qt::Sunday || Feriado(d))
            continue;
        if (++uteis == DiasUteis)
            return d;
    }
    return ADataPacote.addDays(LimiteDias);
}

QString TdmProcLic::DiaSemana(const QDate& AData, bool AReduzir)
{
    if (TdmProcLic_Prazo_::SemData(AData))
        return {};
    // Qt counts Monday as 1 and Sunday as 7.
    static const std::array<const char*, 7> completos = {"Segunda-feira", "Terça-feira", "Quarta-feira",
                                                          "Quinta-feira",  "Sexta-feira", "Sábado", "Domingo"};
    static const std::array<const char*, 7> reduzidos = {"Seg", "Ter", "Qua", "Qui", "Sexta", "Sáb", "Dom"};
    const size_t i = size_t(AData.dayOfWeek() - 1);
    return QString::fromUtf8(AReduzir ? reduzidos[i] : completos[i]);
}
