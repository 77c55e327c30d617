-- Demo 2025: the fuel station's NF-e issued in May 2025. Its access key
-- carries the year and month of issue (characters 3 to 6) and its own check
-- digit, which no shift of the 2026 key's years gives: 2505, number 4410,
-- code 20250518, check digit 1.
UPDATE NOTA SET NFE_CHAVE_ACESSO = '31250545723174000110550010000044101202505181' WHERE PK_NOTA = 1391;
