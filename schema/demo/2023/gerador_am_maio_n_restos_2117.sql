-- The payable 2117 of 2017 is still owed all through this exercise (its
-- inscription of December 2023 lists it, 338_restos_iderp_2023.sql): the
-- cash book's payment of March of the 2024 rows, moved back with them, is
-- not this exercise's either. Named to run after them and before the bank
-- statements.
DELETE FROM ORDCAI WHERE REG = 2117 AND DB = 1;
DELETE FROM CHEQORD WHERE CHEQORD = 2117 AND DB = 1;
DELETE FROM SUBORD WHERE PK_SUBORD = 2117 AND DB = 1;
DELETE FROM DESSUB WHERE PK_DESSUB = 2117 AND DB = 1;
