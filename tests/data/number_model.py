# An independent model of the number texts in exact rational arithmetic: extended and double
# rounding emulated on fractions. Prints random cases with their expected results, one per line:
# KIND<TAB>PATTERN<TAB>INPUT<TAB>EXPECTED. Usage: number_model.py SEED COUNT
from fractions import Fraction as F
import random, sys

INF = 'inf'
def rne(q):  # round Fraction to integer, ties to even
    n = q.numerator // q.denominator
    r = q - n
    if r > F(1,2) or (r == F(1,2) and n % 2): n += 1
    return n
def ilog2(a):  # floor(log2 a), a>0 Fraction
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if F(2)**e > a: e -= 1
    elif F(2)**(e+1) <= a: e += 1
    return e
def ext(q, sig=64, emin=-16382, emax=16383):
    if q == INF: return INF
    if q == 0: return F(0)
    s = -1 if q < 0 else 1; a = abs(q)
    e = ilog2(a)
    qe = max(e - (sig-1), emin - (sig-1))
    n = rne(a / F(2)**qe)
    v = n * F(2)**qe
    if v >= F(2)**(emax+1): return INF
    return s*v
def dbl(q): return ext(q, 53, -1022, 1023)
def mul(a,b): return INF if INF in (a,b) else ext(a*b)
def div(a,b): return INF if a==INF else ext(a/b)
P = {}
def pw(n):
    if n not in P: P[n] = ext(F(10)**n)
    return P[n]
def scale(v, k):
    if k == 0: return v
    m = abs(k)
    if m >= 5120: return INF if k > 0 else F(0)
    steps = [m % 32, 32*((m//32)%16), 512*(m//512)]
    for s in steps:
        if s: v = mul(v, pw(s)) if k > 0 else div(v, pw(s))
    return v
class Bad(Exception): pass
def parse(t, d='.'):
    i = 0; n = len(t)
    while i < n and t[i] == ' ': i += 1
    neg = False
    if i < n and t[i] in '+-': neg = t[i] == '-'; i += 1
    N = F(0); got = False
    while i < n and t[i] in '0123456789':
        N = ext(N*10) if N != INF else INF
        N = ext(N + int(t[i])) if N != INF else INF; got = True; i += 1
    f = 0
    if t.startswith(d, i):
        i += len(d); got = True
        while i < n and t[i] in '0123456789':
            N = ext(N*10) if N != INF else INF
            N = ext(N + int(t[i])) if N != INF else INF; f += 1; i += 1
    if not got: raise Bad
    x = 0
    if i < n and t[i] in 'eE':
        i += 1; en = False
        if i < n and t[i] in '+-': en = t[i] == '-'; i += 1
        while i < n and t[i] in '0123456789' and x < 500: x = x*10 + int(t[i]); i += 1
        if en: x = -x
    while i < n and t[i] == ' ': i += 1
    if i != n: raise Bad
    if N == INF: raise Bad
    v = scale(N, x - f)
    if v == INF: raise Bad
    return (-v if neg else v), neg
def hexext(v, neg):
    if v == 0: return ('8000' if neg else '0000') + '0'*16
    s = 0x8000 if v < 0 else 0; a = abs(v); e = ilog2(a)
    if e < -16382:
        sigv = int(a / F(2)**(-16382-63)); return '%04X%016X' % (s, sigv)
    sigv = int(a / F(2)**(e-63)); return '%04X%016X' % (s | (e+16383), sigv)
def decimal(v, prec, decs):
    if v == 0: return 0, False, ''
    a = abs(v); b = ilog2(a)
    E = (b*19728)//65536 + 1
    def raw(E):
        w = rne(scale(a, 18-E))
        if w >= 10**18: w = rne(ext(F(w, 10))); E += 1
        return w, E
    w, E = raw(E)
    ds = list('%018d' % w)
    p = E + decs
    if p < 0: return 0, False, ''
    p = min(p, prec, 18)
    if p < 18 and ds[p] >= '5':
        i = p-1
        while i >= 0 and ds[i] == '9': i -= 1
        if i < 0: ds = ['1']; E += 1
        else: ds[i] = chr(ord(ds[i])+1); ds = ds[:i+1]
    else: ds = ds[:p]
    s = ''.join(ds).rstrip('0')
    return E, (v < 0 if s else False), s
def general(v, d='.'):
    E, neg, s = decimal(v, 15, 9999)
    out = '-' if neg else ''
    if not s: return out + '0'
    if E > 15 or E < -3:
        out += s[0] + (d + s[1:] if len(s) > 1 else '') + 'E' + str(E-1)
    elif E > 0:
        out += s[:E].ljust(E, '0') + (d + s[E:] if len(s) > E else '')
    else:
        out += '0' + d + '0'*(-E) + s
    return out
PAT = {'00.00': (2,2,False), '0.00': (2,1,False), '###0.00': (2,1,False), '###,00': (0,2,True), '00': (0,2,False)}
def fmt(pat, v, d='.', th=','):
    A, mn, grp = PAT[pat]
    E, neg, s = decimal(v, 18, A)
    if E > 18: return general(v, d)
    ip = ''
    for j in range(max(E,0)): ip += s[j] if j < len(s) else '0'
    ip = ip.rjust(mn, '0')
    if grp and th:
        g = ''
        for idx, c in enumerate(ip):
            place = len(ip) - idx
            g += c
            if place > 1 and place % 3 == 1: g += th
        ip = g
    out = ('-' if neg else '') + ip
    if A:
        out += d + ''.join(s[E+j] if 0 <= E+j < len(s) else '0' for j in range(A))
    return out

def random_text():
    r = random.random()
    if r < 0.1:  # halves and near halves
        return '%d.%d5' % (random.randint(0, 10**random.randint(0, 8)),
                           random.randint(0, 10**random.randint(0, 3)))
    if r < 0.15:
        return random.choice(['-', '']) + str(random.randint(0, 10**6)) + '.' + random.choice(
            ['5', '25', '125', '375', '875', '995', '005', '4999999999999999999',
             '5000000000000000001'])
    ip = ''.join(random.choice('0123456789') for _ in range(random.randint(0, 22)))
    fp = ''.join(random.choice('0123456789') for _ in range(random.randint(0, 22)))
    t = random.choice(['', '-', '+']) + ip
    if fp or random.random() < 0.5 or not ip: t += '.' + fp
    if random.random() < 0.4:
        ex = random.choice([random.randint(0, 30), random.randint(0, 330), random.randint(0, 5000)])
        t += random.choice('eE') + random.choice(['', '+', '-']) + str(ex)
    if random.random() < 0.1: t = ' ' * random.randint(1, 3) + t + ' ' * random.randint(0, 2)
    return t

def cases(seed, count):
    """(KIND, PATTERN, INPUT, EXPECTED) for COUNT random texts, the same for the same SEED."""
    random.seed(seed)
    pats = list(PAT)
    for _ in range(count):
        t = random_text()
        try:
            v, neg = parse(t)
        except Bad:
            yield ('P', '', t, 'error')
            continue
        h = hexext(v, neg)
        yield ('P', '', t, h)
        yield ('G', '', h, general(v))
        p = random.choice(pats)
        yield ('F', p, h, fmt(p, v))
        dv = dbl(v)
        if dv == INF:
            yield ('g', '', t, 'overflow')
            continue
        yield ('g', '', t, general(dv))
        p = random.choice(pats)
        yield ('f', p, t, fmt(p, dv))

def main():
    for case in cases(int(sys.argv[1]), int(sys.argv[2])):
        print('\t'.join(case))

if __name__ == '__main__':
    main()
