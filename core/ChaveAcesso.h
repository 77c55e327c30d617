#pragma once
// Checks of the 44-digit access key of an electronic invoice. Every routine
// reads only the key's digits, so a key written with blanks or punctuation
// is the same key.
#include <QString>

// Check digit of the first 43 digits (modulo 11); -1 when there are fewer.
int DV_Chave_Acesso(const QString& Chave);
// Digits 1-2: a state code of the statistics office, or 90, 91.
bool Valida_Codigo_UF(const QString& Chave);
// Digits 3-6: year and month, the month 01 to 12.
bool Valida_AnoMes(const QString& Chave);
// Digits 21-22; -1 when the key is too short.
int Chave_Modelo(const QString& Chave);
// Digits 23-25 (23-31 for model 59); -1 when the key is too short.
int Chave_Serie(const QString& Chave);
// Digit 35 (0 for model 59); -1 when the key is too short.
int Chave_Tipo_Emissao(const QString& Chave);
// The issuer's CPF (digits 10-20) or CNPJ (digits 7-20), as the model, series
// and emission type say.
QString Chave_Documento_Emitente(const QString& Chave);
// All of the above in order, and the issuer document a valid CPF or CNPJ.
// Never raises: any failure is false.
bool Valida_Chave_Acesso(const QString& Chave);
