# An independent model of the holdings total as `myrtavo-calc holdings total` prints it: the
# stored settings read as the program reads stored numbers (number_model.py: extended parsing,
# then rounded to double), the total in double arithmetic (Python floats are IEEE doubles) with
# every operation in the order the rules give, and the printed figures through the 18 digits of
# number_model.py's decimal conversion, rounded half up on those digits (not on the exact binary
# value: the two differ for a few values near a tie).
#
# Usage: holdings_model.py SEED COUNT   prints the random cases and their expected lines.
import os, random, sys
from fractions import Fraction as F

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import number_model as nm  # noqa: E402

DEFAULT_NISAB = '85'
GRADES = [24, 22, 21, 18, 9]
LIRA_GRADE = 22


class Fail(Exception):
    def __init__(self, cls, msg):
        super().__init__(msg)
        self.cls, self.msg = cls, msg


OVERFLOW = ('EOverflow', 'Floating point overflow')
ZERO_DIVIDE = ('EZeroDivide', 'Floating point division by zero')
INVALID = ('EInvalidOp', 'Invalid floating point operation')


# ----------------------------------------------------------------------------------------------
# Checked double arithmetic: a result beyond the doubles fails, as does a division by zero.

def chk(v):
    if v in (float('inf'), float('-inf')):
        raise Fail(*OVERFLOW)
    if v != v:
        raise Fail(*INVALID)
    return v


def mul(a, b): return chk(a * b)
def add(a, b): return chk(a + b)


def div(a, b):
    if b == 0:
        raise Fail(*(INVALID if a == 0 else ZERO_DIVIDE))
    return chk(a / b)


def stored_number(text):
    """A stored setting written with "." (the regional symbol of these cases), as a double."""
    v, _neg = nm.parse(text, '.')
    d = nm.dbl(v)
    if d == nm.INF:
        raise Fail(*OVERFLOW)
    return float(d)


# ----------------------------------------------------------------------------------------------
# The settings and the items of a case.

class Settings:
    """The stored texts: '' for NisabGrams or WornJewellery means the value is not stored."""

    def __init__(self, goldprice, addition, wofmsqal, weightoflira, dolarprice, grade,
                 nisab='', worn=''):
        self.goldprice, self.addition, self.wofmsqal = goldprice, addition, wofmsqal
        self.weightoflira, self.dolarprice, self.grade = weightoflira, dolarprice, grade
        self.nisab, self.worn = nisab, worn

    def texts(self):
        return [self.goldprice, self.addition, self.wofmsqal, self.weightoflira,
                self.dolarprice, str(self.grade), self.nisab, self.worn]


class Prices:
    def __init__(self, s):
        self.gold = stored_number(s.goldprice)
        self.addition = stored_number(s.addition)
        self.msqal = stored_number(s.wofmsqal)
        self.lira = stored_number(s.weightoflira)
        self.dollar = stored_number(s.dolarprice)
        self.grade = s.grade
        self.nisab = stored_number(s.nisab or DEFAULT_NISAB)
        assert 1 <= self.nisab <= 100000, 'a nisab the program refuses to read'
        assert s.worn in ('', 'counted', 'exempt')
        self.exempt = s.worn == 'exempt'

    def exact(self):
        """The prices as exact doubles: the fields of HoldingsPrices in order."""
        return ' '.join([repr(self.gold), repr(self.addition), repr(self.msqal), repr(self.lira),
                         repr(self.dollar), str(self.grade), repr(self.nisab),
                         'exempt' if self.exempt else 'counted'])


class Item:
    def __init__(self, weight, unit, grade, worn=False):
        assert unit in ('g', 'msqal', 'lira') and grade in GRADES
        assert unit != 'lira' or grade == LIRA_GRADE
        self.weight, self.unit, self.grade, self.worn = weight, unit, grade, worn

    def text(self):
        return '%s %s %d %s' % (self.weight, self.unit, self.grade,
                                'worn' if self.worn else 'kept')


# ----------------------------------------------------------------------------------------------
# The total.

class Total:
    def __init__(self):
        self.pure = self.usd = self.iqd = self.nisab = 0.0
        self.due = False
        self.zakah_g = self.zakah_msqal = self.zakah_usd = self.zakah_iqd = 0.0


def total(items, p):
    t = Total()
    pure = 0.0
    for item in items:
        if item.worn and p.exempt:
            continue
        per_unit = {'g': 1.0, 'msqal': p.msqal, 'lira': p.lira}[item.unit]
        grams = mul(float(item.weight), per_unit)
        pure = add(pure, div(mul(grams, float(item.grade)), 24.0))
    t.pure = pure
    t.usd = mul(pure, add(p.gold, div(p.addition, p.msqal)))
    t.iqd = mul(t.usd, p.dollar)
    t.nisab = p.nisab
    t.due = pure >= p.nisab
    if t.due:
        t.zakah_g = div(pure, 40.0)
        t.zakah_msqal = div(div(mul(div(pure, 40.0), 24.0), float(p.grade)), p.msqal)
        t.zakah_usd = div(t.usd, 40.0)
        t.zakah_iqd = div(mul(t.usd, p.dollar), 40.0)
    return t


def exact(t):
    """The total as exact doubles: the fields of HoldingsTotal in order, due as yes or no."""
    return ' '.join([repr(t.pure), repr(t.usd), repr(t.iqd), repr(t.nisab),
                     'yes' if t.due else 'no', repr(t.zakah_g), repr(t.zakah_msqal),
                     repr(t.zakah_usd), repr(t.zakah_iqd)])


# ----------------------------------------------------------------------------------------------
# The printed lines.

def figure(v, decimals):
    """The pattern "0.00" (decimals 2) or "0" (decimals 0) with "." and no grouping."""
    q = F(v)
    E, neg, s = nm.decimal(q, 18, decimals)
    if E > 18:
        return nm.general(q)
    text = ''.join(s[j] if j < len(s) else '0' for j in range(max(E, 0))) or '0'
    if decimals:
        text += '.' + ''.join(s[E + j] if 0 <= E + j < len(s) else '0' for j in range(decimals))
    return ('-' if neg else '') + text


def lines(t):
    rows = [('pure', figure(t.pure, 2)), ('value-usd', figure(t.usd, 2)),
            ('value-iqd', figure(t.iqd, 0)), ('nisab', figure(t.nisab, 2)),
            ('due', 'yes' if t.due else 'no'), ('zakah-g', figure(t.zakah_g, 2)),
            ('zakah-msqal', figure(t.zakah_msqal, 2)), ('zakah-usd', figure(t.zakah_usd, 2)),
            ('zakah-iqd', figure(t.zakah_iqd, 0))]
    return ''.join('%s\t%s\n' % row for row in rows)


def expected(settings, items):
    """(prices as exact doubles, total as exact doubles or "error CLASS", printed lines)."""
    p = Prices(settings)
    try:
        t = total(items, p)
    except Fail as f:
        return p.exact(), 'error ' + f.cls, 'error\t%s\t%s\n' % (f.cls, f.msg)
    return p.exact(), exact(t), lines(t)


# ----------------------------------------------------------------------------------------------
# The cases: chosen by hand for the edges of the rules, and random ones.

DEFAULTS = dict(goldprice='52', addition='0.35', wofmsqal='5', weightoflira='7.216',
                dolarprice='1250', grade=21)


def settings(**changes):
    values = dict(DEFAULTS)
    values.update(changes)
    return Settings(**values)


def edge_cases():
    """(name, settings, items): each shows one rule at its edge."""
    g = lambda w, grade=24, worn=False: Item(w, 'g', grade, worn)  # noqa: E731
    msqal = lambda w, grade=21, worn=False: Item(w, 'msqal', grade, worn)  # noqa: E731
    lira = lambda w, worn=False: Item(w, 'lira', LIRA_GRADE, worn)  # noqa: E731
    wedding = [msqal('100', worn=True), g('20'), lira('3')]
    return [
        ('no items', settings(), []),
        ('no items, worn exempt', settings(worn='exempt'), []),
        ('a wedding set, a bar and coins', settings(), wedding),
        ('the same, worn stated counted', settings(worn='counted'), wedding),
        ('the same, worn exempt', settings(worn='exempt'), wedding),
        ('all worn and exempt', settings(worn='exempt'),
         [msqal('100', worn=True), g('500', 18, True), lira('10', True)]),
        ('all worn and counted', settings(),
         [msqal('100', worn=True), g('500', 18, True), lira('10', True)]),
        ('exactly at the nisab', settings(), [g('85')]),
        ('exactly at the nisab, in msqal', settings(wofmsqal='4.25', nisab='74.375'),
         [msqal('20')]),
        ('just below the nisab', settings(), [g('84.99')]),
        ('one double below the nisab', settings(), [g('84.99999999999999')]),
        ('at a stored nisab', settings(nisab='87.48'), [g('87.48')]),
        ('below a stored nisab', settings(nisab='87.48'), [g('87.47999999999999')]),
        ('lira coins alone', settings(), [lira('12')]),
        ('lira coins, another lira weight', settings(weightoflira='8'), [lira('7'), lira('0.5')]),
        ('every grade and unit', settings(goldprice='61.37', addition='1.5', wofmsqal='4.25',
                                          weightoflira='8', dolarprice='1460.5', grade=18,
                                          nisab='87.48'),
         [g('10.5'), msqal('7.25', 22, True), g('12', 21), g('33.3', 18), g('100', 9),
          lira('2')]),
        ('sums in the order of the items', settings(), [g('0.1'), g('0.2'), g('0.3')]),
        ('the other order', settings(), [g('0.3'), g('0.2'), g('0.1')]),
        ('ties at .005 round up', settings(goldprice='0.125', addition='0', dolarprice='1',
                                           nisab='1'),
         [g('100.125')]),
        ('ties at .005 in every zakah figure', settings(goldprice='1', addition='0',
                                                        dolarprice='4', wofmsqal='1', grade=24),
         [g('105')]),
        ('whole dinars at .5 round up', settings(goldprice='0.125', addition='0',
                                                 dolarprice='1'),
         [g('100')]),
        # 1000.005 is held as 1000.00499999999999545..., whose 18 digits end in 5000.
        ('a near tie that the 18 digits round up', settings(), [g('1000.005')]),
        ('no addition', settings(addition='0'), [g('100')]),
        ('zakah in msqal of grade 9', settings(grade=9), [g('300', 21)]),
        ('zakah in msqal of grade 24', settings(grade=24), [g('300', 21)]),
        ('no zakah grade, not due', settings(grade=0), [g('10')]),
        ('no zakah grade, due', settings(grade=0), [g('100')]),
        ('no grams per msqal', settings(wofmsqal='0'), [g('10')]),
        ('no grams per msqal, nothing added', settings(wofmsqal='0', addition='0'), [g('10')]),
        ('dinars beyond 18 digits, in the general form', settings(), [g('1' + '0' * 15)]),
        ('a value beyond the doubles', settings(), [g('1' + '0' * 307)]),
        ('grams beyond the doubles', settings(), [g('8' + '0' * 307, 18)]),
        ('long weights', settings(),
         [g('12.3456789012345678901234567890'), msqal('0.000000000000000000001', 9),
          lira('99999999.99999999')]),
    ]


def number(whole, decimals):
    return '%d.%0*d' % (random.randint(0, whole), decimals, random.randint(0, 10 ** decimals - 1))


def random_settings():
    r = random.random
    return Settings(
        goldprice=number(150, random.choice([0, 1, 2, 2, 3])) if r() < 0.8
        else random.choice(['52', '48.75', '61.3', '120', '35.125']),
        addition=random.choice(['0', '0.35', '1.5', number(3, 2), number(5, 3)]),
        wofmsqal=random.choice(['5', '4.25', '4.6875', '4.8',
                                '4.%02d' % random.randint(0, 99)]),
        weightoflira=random.choice(['7.216', '8', '7.2', '6.' + '%03d' % random.randint(0, 999)]),
        dolarprice=random.choice(['1250', '1480', '1310.5', str(random.randint(900, 1600))]),
        grade=random.choice(GRADES),
        nisab=random.choice(['', '', '', '85', '87.48', '90.5', number(100, 2)]),
        worn=random.choice(['', '', 'counted', 'exempt', 'exempt']))


def random_item():
    unit = random.choice(['g', 'g', 'msqal', 'lira'])
    grade = LIRA_GRADE if unit == 'lira' else random.choice(GRADES)
    largest = {'g': 250, 'msqal': 40, 'lira': 20}[unit]
    r = random.random()
    if r < 0.3:
        weight = str(random.randint(1, largest))
    elif r < 0.9:
        weight = number(largest, random.choice([1, 2, 3]))
    else:  # more digits than a double holds
        weight = number(largest, random.randint(10, 25))
    if float(weight) == 0:
        weight = '0.5'
    return Item(weight, unit, grade, random.random() < 0.4)


def random_cases(seed, count):
    """COUNT random (settings, items), the same for the same SEED."""
    random.seed(seed)
    for _ in range(count):
        yield random_settings(), [random_item() for _ in range(random.choice(
            [0, 1, 1, 2, 2, 3, 3, 4, 5, 6, 8]))]


def main():
    for s, items in random_cases(int(sys.argv[1]), int(sys.argv[2])):
        prices, t, out = expected(s, items)
        print('settings %s\nitems %s\nprices %s\ntotal %s\n  %s' % (
            ' | '.join(s.texts()), ' | '.join(i.text() for i in items), prices, t,
            out.rstrip('\n').replace('\n', '\n  ')))


if __name__ == '__main__':
    main()
