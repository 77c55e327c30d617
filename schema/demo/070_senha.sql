-- Demo user of the session that scripts/demo hands over: code 1, login
-- CONTADOR, permission text "SSSSSSSSSS" (may edit permissions, tenth
-- character "S"). SENHA keeps code and permission text in the suite's
-- enciphered form under the installation's default key, which turns these
-- plain texts into control characters: hence ASCII_CHAR.
INSERT INTO SENHA (CODIGO, LOGIN, LOGIN_NUMERO, NOME, PERMISSAO, CPF, DB)
VALUES (ASCII_CHAR(21), 'CONTADOR', 1, 'HELENA MARQUES COSTA',
        'w' || ASCII_CHAR(17) || 'zz{' || ASCII_CHAR(21) || '~~' || ASCII_CHAR(127) || ASCII_CHAR(25),
        '111.444.777-35', -1);
