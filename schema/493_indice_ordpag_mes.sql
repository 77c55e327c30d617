-- The month's withholdings of the payments file are those of the orders
-- paid in the month, chosen by a range of the order's day, which this
-- serves: December reads December's orders, not the year's. Like 490 and
-- 491, it indexes the cast the range is written on, not the day itself, so
-- that the queries and procedures that test the day beside the order or
-- commitment they look up keep their plans.

CREATE INDEX IX_ORDPAG_MES ON ORDPAG COMPUTED BY (CAST(DTPAG AS DATE));
