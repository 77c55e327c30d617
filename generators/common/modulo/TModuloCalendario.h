#pragma once
// The calendar and text helpers every year's writers share: a month's days,
// leap years, zero padding, a choice between two texts, an absolute amount.
#include "generators/common/motor/TMotorGerador.h"

#include "platform/decimal/Decimal.h"

#include <QString>

class TModuloCalendario : public TMotorGerador {
public:
    explicit TModuloCalendario(const TPerfilAno& perfil) : TMotorGerador(perfil) {}

    // Days of the month of a date text (dd.mm.yyyy, dd/mm/yy, mm/yyyy or
    // mm/yy); EConvertError when February's year is no number.
    static int Ultimo_Dia_Mes(const QString& data);
    // Divisible by 4 (no century rule); two-digit years below 20 are 20xx.
    static bool Ano_Bissexto(const QString& ano);
    // The last `largura` characters of the number left-padded with zeros.
    static QString Zeros_Esquerda(int valor, int largura);
    // "31", "30", "29"/"28" (by the exercise) or empty for a two-digit month.
    QString Dias_Mes_Texto(const QString& mes) const;
    static QString Escolher_Texto(bool escolha, const QString& seVerdade, const QString& seFalso);
    static Decimal Valor_Absoluto(const Decimal& valor);
};
