; The demo cartridge (4K): a ball bounces over rolling colour bars and beeps at the walls, and the
; stick moves a face. It writes registers on every line, as games do, so it is also the benchmark.

        include "console.inc"

FaceX    = $80                  ; each pair is X then Y; Y counts down from the top
FaceY    = $81
BallX    = $82
BallY    = $83
SpeedX   = $84
SpeedY   = $85
Frames   = $86
Beep     = $87                  ; the volume of the fading beep
NextBall = $88                  ; ENABL for the coming line

FACE_LINES = 16
BALL_LINES = 6

        org $F000

Position
        POSITION_ROUTINE

Face    byte %00111100
        byte %01000010
        byte %10100101
        byte %10000001
        byte %10100101
        byte %10011001
        byte %01000010
        byte %00111100

Lowest  byte 3, 3               ; where things may be, in X and in Y
Highest byte 145, 175
Initial byte 73, 88, 20, 120, 1, 1

Start   CLEAR_MACHINE
        ldx #5
Copy    lda Initial,x
        sta FaceX,x
        dex
        bpl Copy
        lda #$1E
        sta COLUP0
        lda #$0E
        sta COLUPF
        lda #$21                ; ball 4 wide, playfield reflected
        sta CTRLPF
        lda #$10                ; a wall on either side
        sta PF0
        lda #4
        sta AUDC0
        lda #17
        sta AUDF0

Frame   BEGIN_FRAME
        inc Frames
        lda SWCHA
        FOLLOW_STICK FaceX
        FOLLOW_STICK FaceY

        ldx #1
Axis    lda FaceX,x
        cmp Lowest,x
        bcs NotLow
        inc FaceX,x
NotLow  cmp Highest,x
        bcc NotHigh
        dec FaceX,x
NotHigh lda BallX,x
        clc
        adc SpeedX,x
        sta BallX,x
        cmp Lowest,x
        bcc Bounce
        cmp Highest,x
        bcc Moved
Bounce  lda #0
        sec
        sbc SpeedX,x
        sta SpeedX,x
        lda #12
        sta Beep
Moved   dex
        bpl Axis

        lda Beep
        sta AUDV0
        beq Silent
        dec Beep
Silent  lda FaceX
        ldx #PLAYER0
        jsr Position
        lda BallX
        ldx #BALL
        jsr Position
        sta WSYNC
        sta HMOVE

        BEGIN_PICTURE
        sta NextBall
        tax                     ; GRP0 for the coming line
        tay
Line    tya
        clc
        adc Frames
        and #$F2                ; dark shades, a new hue every 16 lines
        sta WSYNC
        sta COLUBK
        stx GRP0
        lda NextBall
        sta ENABL

        ldx #0
        tya
        sec
        sbc FaceY
        cmp #FACE_LINES
        bcs NoFace
        lsr
        tax
        lda Face,x
        tax
NoFace  tya
        sec
        sbc BallY
        cmp #BALL_LINES
        lda #0
        sbc #0                  ; $FF within the ball's lines
        sta NextBall
        iny
        cpy #191
        bne Line

        sta WSYNC
        END_PICTURE
        jmp Frame

        VECTORS Start
