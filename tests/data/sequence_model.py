# An independent model of the calculation sequences (panel, refresh, zakah, lira, grade, buy,
# sell) as myrtavo-calc prints them, over random settings files and random inputs, in a "."
# locale and a "," locale. Numbers follow number_model.py (exact rational arithmetic with
# extended and double rounding); this file adds the store's read rules, checked arithmetic with
# its failures, the sequences and the command line's output lines.
#
# Usage: sequence_model.py [--calc PATH] [--only COMMAND[,COMMAND]] [--keep DIR] [--jobs N]
#                          [--wild 1] SEED COUNT
#   without --calc: prints each case (arguments, store file, expected output) for reading;
#   with --calc:    runs PATH on every case, prints each disagreement, and ends with
#                   "checked N agreed A"; exit status 0 exactly when every case agrees.
import os, random, shutil, subprocess, sys, tempfile
from concurrent.futures import ThreadPoolExecutor
from fractions import Fraction as F

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import number_model as nm  # noqa: E402

INF = nm.INF
ELEVEN_TWELFTHS = nm.ext(F(22, 24))


class Fail(Exception):
    def __init__(self, cls, msg):
        super().__init__(msg)
        self.cls, self.msg = cls, msg


OVERFLOW = ('EOverflow', 'Floating point overflow')


def one_line(text):
    # Control characters escaped, so that a record stays on its line.
    named = {'\n': '\\n', '\r': '\\r', '\t': '\\t'}
    return ''.join(named.get(ch, '\\x%02x' % ord(ch) if ord(ch) < 0x20 or ord(ch) == 0x7f else ch)
                   for ch in text)


# ----------------------------------------------------------------------------------------------
# Checked arithmetic: every operation rounded to extended, faults raised, stores rounded to double.

def chk(v):
    if v == INF:
        raise Fail(*OVERFLOW)
    return v


def add(a, b): return chk(nm.ext(F(a) + F(b)))
def sub(a, b): return chk(nm.ext(F(a) - F(b)))
def mul(a, b): return chk(nm.ext(F(a) * F(b)))


def div(a, b):
    if b == 0:
        if a == 0:
            raise Fail('EInvalidOp', 'Invalid floating point operation')
        raise Fail('EZeroDivide', 'Floating point division by zero')
    return chk(nm.ext(F(a) / F(b)))


def store(v):
    d = nm.dbl(v)
    if d == INF:
        raise Fail(*OVERFLOW)
    return d


def str_to_float(text, dec):
    try:
        v, _neg = nm.parse(text, dec)
    except nm.Bad:
        raise Fail('EConvertError', "'%s' is not a valid floating point value" % text)
    return v


def only_decimal_symbol(text):
    found = [sym for sym in ('.', ',', '\u066b') for _ in range(text.count(sym))]
    return found[0] if len(found) == 1 else None


def stored_to_float(text, dec):
    """A stored number: the regional symbol, else the one decimal symbol the text holds."""
    try:
        return str_to_float(text, dec)
    except Fail:
        sym = only_decimal_symbol(text)
        if sym is not None:
            try:
                return nm.parse(text, sym)[0]
            except nm.Bad:
                pass
        raise


def regional_text(text, dec):
    try:
        nm.parse(text, dec)
        return text
    except nm.Bad:
        pass
    sym = only_decimal_symbol(text)
    if sym is None:
        return text
    try:
        nm.parse(text, sym)
    except nm.Bad:
        return text
    return text.replace(sym, dec, 1)


def typed_amount(text, dec):
    """A typed amount: never negative."""
    v = store(str_to_float(text, dec))
    if v < 0:
        raise Fail('EConvertError', "'%s' is not a valid amount: it must not be negative" % text)
    return v


# ----------------------------------------------------------------------------------------------
# The store: name -> (registry type, data bytes). Read rules of the settings store.

REG_SZ, REG_EXPAND_SZ, REG_BINARY, REG_DWORD, REG_MULTI_SZ, REG_QWORD = 1, 2, 3, 4, 7, 11
TEXT_NAMES = ['weightoflira', 'goldprice', 'dolarprice', 'wofmsqal', 'addition']


def utf16(text): return text.encode('utf-16-le')


def sz(text): return (REG_SZ, utf16(text) + b'\0\0')


def dword(n): return (REG_DWORD, (n & 0xffffffff).to_bytes(4, 'little'))


def lookup(st, name):
    """Value names compare without regard to case."""
    for key, value in st.items():
        if key.lower() == name.lower():
            return value
    return None


def read_string(st, name):
    value = lookup(st, name)
    if value is None:
        return ''
    typ, data = value
    if not data:
        return ''
    if typ in (REG_SZ, REG_EXPAND_SZ):
        units = [data[i:i + 2] for i in range(0, len(data) - 1, 2)]
        out = b''
        for u in units:
            if u == b'\0\0':
                break
            out += u
        return out.decode('utf-16-le')
    raise Fail('ERegistryException', "Invalid data type for '%s'" % name)


def read_integer(st, name):
    value = lookup(st, name)
    if value is None or len(value[1]) > 4:
        raise Fail('ERegistryException', "Failed to get data for '%s'" % name)
    typ, data = value
    if typ != REG_DWORD:
        raise Fail('ERegistryException', "Invalid data type for '%s'" % name)
    return int.from_bytes(data, 'little', signed=True)


def defaults(dec):
    return {'weightoflira': sz('7%s216' % dec), 'goldprice': sz('52'), 'dolarprice': sz('1250'),
            'wofmsqal': sz('5'), 'addition': sz('0%s35' % dec), 'Grade': dword(21)}


# ----------------------------------------------------------------------------------------------
# The sequences. Each appends (NAME, TEXT) to out as it writes and raises Fail on a failure.

class Ctx:
    def __init__(self, st, dec, th):
        self.st, self.dec, self.th, self.out = st, dec, th, []

    def rd(self, name): return stored_to_float(read_string(self.st, name), self.dec)
    def gen(self, v): return nm.general(v, self.dec)
    def fmt(self, pat, v): return nm.fmt(pat, v, self.dec, self.th)
    def put(self, name, text): self.out.append((name, text))


def panel(c):
    addvalue = store(div(c.rd('addition'), c.rd('wofmsqal')))
    w1 = c.rd('weightoflira')
    g1 = c.rd('goldprice')
    liraprice = store(mul(add(g1, addvalue), mul(w1, ELEVEN_TWELFTHS)))
    w2 = c.rd('weightoflira')
    g2 = c.rd('goldprice')
    d = c.rd('dolarprice')
    lirapriceindin = store(mul(mul(add(g2, addvalue), mul(w2, ELEVEN_TWELFTHS)), d))
    g3 = c.rd('goldprice'); m1 = c.rd('wofmsqal')
    grade24 = store(mul(add(g3, addvalue), m1))
    g4 = c.rd('goldprice'); m2 = c.rd('wofmsqal')
    grade21 = store(mul(mul(add(g4, addvalue), F(7, 8)), m2))
    g5 = c.rd('goldprice'); m3 = c.rd('wofmsqal')
    grade18 = store(mul(mul(add(g5, addvalue), F(3, 4)), m3))
    c.put('Label4', c.fmt('00.00', liraprice) + ' $')
    c.put('Label5', c.fmt('00.00', grade24) + ' $')
    c.put('Label10', c.fmt('00.00', grade21) + ' $')
    c.put('Label11', c.fmt('00.00', grade18) + ' $')
    c.put('Label20', c.fmt('00', lirapriceindin))
    c.put('Label8', regional_text(read_string(c.st, 'weightoflira'), c.dec) + ' g')


def panel_at_start(c):
    if lookup(c.st, 'Grade') is None:
        for name, value in defaults('.').items():  # a write replaces the value of that name
            c.st = {k: v for k, v in c.st.items() if k.lower() != name.lower()}
            c.st[name] = value
    panel(c)


def zakah(c, amount):
    input_amt = typed_amount(amount, c.dec)
    result = store(div(input_amt, 40))
    c.put('Edit2', c.gen(result))
    a = c.rd('addition')
    m = c.rd('wofmsqal')
    addvalue = store(div(a, m))
    g = c.rd('goldprice')
    grade = read_integer(c.st, 'Grade')
    share = div(grade, 24)
    resindol = store(mul(share, mul(add(g, addvalue), mul(result, m))))
    c.put('Label2', c.fmt('00.00', resindol) + ' $')
    resindin = store(mul(c.rd('dolarprice'), resindol))
    c.put('Label15', c.fmt('###,00', resindin))
    resing = store(mul(m, result))
    c.put('Label16', c.gen(resing))


def lira(c, amount):
    origin = typed_amount(amount, c.dec)
    gram = store(mul(c.rd('weightoflira'), origin))
    msqal = store(div(gram, c.rd('wofmsqal')))
    in21 = store(add(div(mul(msqal, 1), 24), msqal))
    in18 = store(add(div(mul(msqal, 4), 24), msqal))
    in24 = store(sub(msqal, div(mul(msqal, 2), 24)))
    c.put('Edit3', c.gen(gram))
    c.put('Edit2', c.fmt('###0.00', msqal))
    c.put('Edit4', c.fmt('###0.00', in21))
    c.put('Edit5', c.fmt('###0.00', in18))
    c.put('Edit6', c.fmt('###0.00', in24))
    shown = str_to_float(c.out[0][1], c.dec)
    prindol = store(div(mul(mul(shown, c.rd('goldprice')), 22), 24))
    prindin = store(mul(c.rd('dolarprice'), prindol))
    c.put('Edit1', c.fmt('###0.00', prindol) + ' $')
    c.put('Edit7', c.fmt('###,00', prindin))


GRADES = [24, 21, 18, 9]


def grade(c, amount, index):
    try:
        origin = typed_amount(amount, c.dec)
        if index in range(4):
            s = GRADES[index]
            for name, t in zip(['Edit2', 'Edit3', 'Edit4', 'Edit5'], GRADES):
                if s > t:
                    v = add(div(mul(origin, s - t), 24), origin)
                elif s < t:
                    v = sub(origin, div(mul(origin, t - s), 24))
                else:
                    v = origin
                c.put(name, c.gen(v))
    except Fail:
        raise Fail('box', 'Invalid Number\tPlease enter a valid number.')


def buy(c, amount, currency, unit):
    try:
        origin = typed_amount(amount, c.dec)
        rows = []
        dinar = currency == 1
        if currency in (0, 1) and unit == 'msqal':
            rows = [(1, 1), (24, 21), (24, 18)]
        if currency in (0, 1) and unit == 'gram':
            rows = [(1, 1), (24, 21), (24, 18)]
        for target, (num, den) in zip(['Edit2', 'Edit3', 'Edit4'], rows):
            g = c.rd('goldprice')
            d = c.rd('dolarprice') if dinar else None
            m = c.rd('wofmsqal') if unit == 'msqal' else None
            v = origin if num == 1 else div(mul(origin, num), den)
            v = div(v, g)
            if d is not None:
                v = div(v, d)
            if m is not None:
                v = div(v, m)
            c.put(target, c.fmt('0.00', v))
    except Fail:
        raise Fail('box', 'Invalid Amount\tPlease Enter a valid Number .')


SHARES = [None, F(7, 8), F(3, 4), F(3, 8)]


def sell(c, amount, index, unit):
    try:
        origin = typed_amount(amount, c.dec)
        if index in range(4) and unit in ('msqal', 'gram'):
            # dollar row
            g = c.rd('goldprice')
            m = c.rd('wofmsqal') if unit == 'msqal' else None
            v = mul(g, origin) if index == 0 else mul(mul(origin, SHARES[index]), g)
            if m is not None:
                v = mul(v, m)
            c.put('dollar_edit', c.fmt('00.00', v))
            # dinar row
            g = c.rd('goldprice')
            d = c.rd('dolarprice')
            m = c.rd('wofmsqal') if unit == 'msqal' else None
            v = mul(g, origin) if index == 0 else mul(mul(origin, SHARES[index]), g)
            v = mul(v, d)
            if m is not None:
                v = mul(v, m)
            c.put('dinar_edit', c.fmt('###,00', v))
    except Fail:
        raise Fail('box', 'Invalid Amount\tPlease Enter a valid Number .')


def expected(st, dec, th, args):
    """The output and exit status of myrtavo-calc for a store, a locale and a command line."""
    c = Ctx(dict(st) if st is not None else {}, dec, th)
    cmd = args[0]
    status = 0
    try:
        if cmd == 'panel': panel_at_start(c)
        elif cmd == 'refresh': panel(c)
        elif cmd == 'zakah': zakah(c, args[1])
        elif cmd == 'lira': lira(c, args[1])
        elif cmd == 'grade': grade(c, args[1], int(args[2]))
        elif cmd == 'buy': buy(c, args[1], int(args[2]), args[3])
        elif cmd == 'sell': sell(c, args[1], int(args[2]), args[3])
        else: raise ValueError(cmd)
        tail = []
    except Fail as f:
        status = 1
        tail = ['box\t' + f.msg] if f.cls == 'box' else ['error\t%s\t%s' % (f.cls, one_line(f.msg))]
    lines = ['%s\t%s' % (name, one_line(text)) for name, text in c.out] + tail
    return ''.join(l + '\n' for l in lines), status


# ----------------------------------------------------------------------------------------------
# The settings file.

def reg_line(name, value):
    typ, data = value
    if typ == REG_SZ and not isinstance(value, Hex):
        text = data[:-2].decode('utf-16-le').replace('\\', '\\\\').replace('"', '\\"')
        return '"%s"="%s"' % (name, text)
    if typ == REG_DWORD and len(data) == 4 and not isinstance(value, Hex):
        return '"%s"=dword:%08x' % (name, int.from_bytes(data, 'little'))
    kind = 'hex' if typ == REG_BINARY else 'hex(%x)' % typ
    return '"%s"=%s:%s' % (name, kind, ','.join('%02x' % b for b in data))


class Hex(tuple):
    """A value written as hex(N): even when a plainer form would do."""


def reg_file(st):
    lines = ['Windows Registry Editor Version 5.00', '',
             '[HKEY_CURRENT_USER\\Software\\myrtavo\\Setting]']
    lines += [reg_line(n, v) for n, v in st.items()]
    return '\n'.join(lines) + '\n\n'


# ----------------------------------------------------------------------------------------------
# Random settings and inputs.

TYPICAL = {'weightoflira': ['7.216', '7.2', '8', '6.5', '7.98'],
           'goldprice': ['52', '48.75', '61.3', '120', '35.125', '1', '250.5'],
           'dolarprice': ['1250', '1480', '1310.5', '1', '1500', '990'],
           'wofmsqal': ['5', '5', '4.25', '4.6875', '6', '4.8'],
           'addition': ['0.35', '0', '1.5', '2', '0.125', '10']}
HUGE = ['1e150', '3e200', '1e300', '2.5e-200', '1e-310', '7e-300', '1e308', '1.7976931348623157e308', '1.8e308', '1e309', '1e400', '1e4000', '-1e4000',
        '1e4931', '1.1e4932', '1e-400', '1e-5000', '4e-320', '1e5000', '-1.7e308', '9e307']
JUNK = ['abc', 'x', '1,250', '1.250', ' 52 ', '\t5', '5 ', '1e', '.', '-', '+', '-.', '1e+',
        'e3', '0x10', '5$', '1 000', '--5', '5.0.0', 'INF', 'NAN', '1e-', ' ', '%TEMP%', '\u00a05',
        '12,5', '12.5']


def number_text(dec, typical=None):
    r = random.random()
    if r < 0.45 and typical:
        t = random.choice(typical)
    elif r < 0.6:
        t = '%d.%d' % (random.randint(0, 10 ** random.randint(0, 7)),
                       random.randint(0, 10 ** random.randint(0, 4)))
    elif r < 0.7:
        t = random.choice(['0', '0.0', '-0', '.0', '0e5', '-0.0'])
    elif r < 0.8:
        t = '-' + random.choice(typical or ['1.5', '100', '7.216'])
    else:
        t = nm.random_text()
    if dec != '.':
        t = t.replace('.', dec)
    return t


def odd_text(name, dec):
    r = random.random()
    if r < 0.25: t = random.choice(HUGE).replace('.', dec)
    elif r < 0.5: return random.choice(JUNK)
    elif r < 0.6: return ''
    elif r < 0.7: return random.choice(TYPICAL[name])  # point decimals whatever the locale
    elif r < 0.8: return random.choice(TYPICAL[name]).replace('.', ',')
    else: t = random.choice(['0', '-0', '-' + random.choice(TYPICAL[name])])
    return t.replace('.', dec)


def odd_typed(name, dec):
    text = random.choice(TYPICAL[name]).replace('.', dec)
    r = random.random()
    if r < 0.15: return dword(random.choice([52, 5, 0, 1250]))
    if r < 0.25: return (REG_BINARY, bytes([0x35, 0x32]))
    if r < 0.3: return (REG_BINARY, b'')
    if r < 0.4: return (REG_MULTI_SZ, utf16(text) + b'\0\0\0\0')
    if r < 0.45: return (REG_QWORD, (5).to_bytes(8, 'little'))
    if r < 0.5: return (REG_DWORD, b'')
    if r < 0.55: return (REG_DWORD, (7).to_bytes(8, 'little'))
    if r < 0.7: return Hex((REG_EXPAND_SZ, utf16(text) + b'\0\0'))
    if r < 0.75: return Hex((REG_EXPAND_SZ, utf16('%TEMP%') + b'\0\0'))
    if r < 0.85: return Hex((REG_SZ, utf16(text) + b'\0\0' + utf16('9') + b'\0\0'))
    if r < 0.9: return Hex((REG_SZ, b''))
    if r < 0.95: return Hex((REG_SZ, utf16(text)))
    return Hex((0, b''))


def random_grade():
    r = random.random()
    if r < 0.55: return dword(random.choice([21, 24, 18]))
    if r < 0.75: return dword(random.choice([0, -5, 22, 9, 1, 2 ** 31 - 1, -2 ** 31, 1000]))
    if r < 0.8: return sz('21')
    if r < 0.84: return sz(random.choice(['2', '']))
    if r < 0.87: return (REG_DWORD, (21).to_bytes(8, 'little'))
    if r < 0.9: return (REG_BINARY, (21).to_bytes(4, 'little'))
    if r < 0.93: return (REG_QWORD, (21).to_bytes(8, 'little'))
    if r < 0.96: return Hex((0, b''))
    return None  # missing


def random_store(dec):
    if random.random() < 0.03:
        return None  # no settings file at all
    odd = set(random.sample(TEXT_NAMES + ['Grade'], random.choice([0, 0, 1, 1, 1, 2, 3])))
    st = {}
    for name in TEXT_NAMES:
        if WILD and random.random() < 0.6:
            v = sz(random.choice([nm.random_text(), random.choice(HUGE)]).replace('.', dec))
        elif name not in odd:
            v = sz(random.choice(TYPICAL[name]).replace('.', dec))
        else:
            r = random.random()
            if r < 0.1: continue  # missing
            v = sz(odd_text(name, dec)) if r < 0.65 else odd_typed(name, dec)
        st[name] = v
    g = random_grade() if 'Grade' in odd else dword(random.choice([21, 24, 18]))
    if g is not None:
        st['Grade'] = g
    if random.random() < 0.05:
        name = random.choice(list(st) or ['Grade'])
        if name in st:
            st[random.choice([name.upper(), name.capitalize()])] = st.pop(name)
    if random.random() < 0.3:  # the order of the lines does not matter
        items = list(st.items()); random.shuffle(items); st = dict(items)
    return st


def random_amount(dec):
    r = random.random()
    if r < 0.55: return number_text(dec, ['100', '1', '2.5', '0.1', '3', '40', '1000', '1000000',
                                          '7.5', '12345.678', '0.001', '250'])
    if r < 0.7: return random.choice(HUGE).replace('.', dec)
    if r < 0.85: return random.choice(JUNK + ['', '0', '-1'])
    return nm.random_text()


def random_case(cmd, dec):
    st = random_store(dec)
    if cmd == 'panel' and st is not None and lookup(st, 'Grade') is None and random.random() < 0.7:
        st['Grade'] = dword(21)  # a first start writes only defaults: keep it rarer
    a = random_amount(dec)
    if cmd in ('panel', 'refresh'): args = [cmd]
    elif cmd in ('zakah', 'lira'): args = [cmd, a]
    elif cmd == 'grade': args = [cmd, a, str(random.choice([-1, 0, 1, 2, 3]))]
    elif cmd == 'buy':
        args = [cmd, a, str(random.choice([-1, 0, 1, 1, 0])),
                random.choice(['msqal', 'gram', 'none', 'msqal', 'gram'])]
    else:
        args = [cmd, a, str(random.choice([-1, 0, 1, 2, 3])),
                random.choice(['msqal', 'gram', 'none', 'msqal', 'gram'])]
    return st, args


WILD = False  # --wild 1: most settings are random number texts, huge and tiny ones included
LOCALES = [('.', ','), (',', '.'), ('.', '')]
COMMANDS = ['panel', 'refresh', 'zakah', 'lira', 'grade', 'buy', 'sell']


def make_cases(seed, count, only=COMMANDS, wild=False):
    """COUNT random cases (store, decimal, thousand, args), the same for the same arguments."""
    global WILD
    WILD = wild
    random.seed(seed)
    cases = []
    for i in range(count):
        cmd = only[i % len(only)]
        dec, th = LOCALES[(i // len(only)) % 2 if random.random() < 0.9 else 2]
        st, args = random_case(cmd, dec)
        cases.append((st, dec, th, args))
    return cases


def calc_args(dec, th, args):
    """The arguments of myrtavo-calc after --store PATH for a case."""
    return ['--decimal', dec, '--thousand', th or 'none'] + args


def run_case(calc, folder, n, st, dec, th, args):
    path = os.path.join(folder, 'case%d.reg' % n)
    if st is not None:
        with open(path, 'w', encoding='utf-8', newline='\n') as f:
            f.write(reg_file(st))
    elif os.path.exists(path):
        os.remove(path)
    p = subprocess.run([calc, '--store', path] + calc_args(dec, th, args), capture_output=True)
    return p.stdout.decode('utf-8', 'replace'), p.returncode, p.stderr.decode('utf-8', 'replace')


def show(st, dec, th, args):
    return ('locale %r/%r  args %r\n  store: %s' % (
        dec, th, args, 'none' if st is None else
        reg_file(st).split('Setting]\n', 1)[1].strip().replace('\n', ' | ')))


def main():
    argv = sys.argv[1:]
    opts = {}
    while argv and argv[0].startswith('--'):
        opts[argv[0][2:]] = argv[1]; argv = argv[2:]
    only = opts['only'].split(',') if 'only' in opts else COMMANDS
    cases = make_cases(int(argv[0]), int(argv[1]), only, opts.get('wild') == '1')
    if 'calc' not in opts:
        for st, dec, th, args in cases:
            out, status = expected(st, dec, th, args)
            print(show(st, dec, th, args) + '\n  status %d\n  ' % status +
                  out.rstrip('\n').replace('\n', '\n  '))
        return 0
    folder = opts.get('keep') or tempfile.mkdtemp(prefix='sequence-model-')

    def one(i):
        st, dec, th, args = cases[i]
        want, wstatus = expected(st, dec, th, args)
        got, gstatus, err = run_case(opts['calc'], folder, i, st, dec, th, args)
        if (got, gstatus, err) == (want, wstatus, ''):
            return None
        return '%s\n  expected (%d):\n    %s\n  actual (%d):\n    %s%s' % (
            show(st, dec, th, args), wstatus, want.rstrip('\n').replace('\n', '\n    '),
            gstatus, got.rstrip('\n').replace('\n', '\n    '), '\n  stderr: ' + err if err else '')

    with ThreadPoolExecutor(max_workers=int(opts.get('jobs', '2'))) as pool:
        results = list(pool.map(one, range(len(cases))))
    if 'keep' not in opts:
        shutil.rmtree(folder, ignore_errors=True)
    bad = [r for r in results if r]
    for r in bad:
        print('MISMATCH ' + r)
    print('checked %d agreed %d' % (len(cases), len(cases) - len(bad)))
    return 0 if not bad else 1


if __name__ == '__main__':
    sys.exit(main())
